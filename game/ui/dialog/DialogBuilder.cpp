/*
 * Assembles dialog object trees from engine UI components. BuildShell lays down the root, canvas,
 * backdrop and frame, and the other helpers hang titles, labels and buttons below a parent through
 * Node. Widths of titles, labels and self-sizing button rows come from the parent's sizeDelta at
 * the moment of the call, so the parent must have its final size first. Nothing is remembered
 * between calls: the returned pointers are the caller's way to fill in or bind what was built.
 */
#include "game/ui/dialog/DialogBuilder.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;

DialogBuilder::Shell DialogBuilder::BuildShell(const std::string& name, Vec2 panelSize, int sortingOrder) {
  Shell s;
  s.root = GameObject::Create(name);
  s.canvas = s.root->AddComponent<Canvas>();
  s.canvas->sortingOrder = sortingOrder;
  s.canvas->referenceHeight = Dialog::kDesignHeight;

  // The backdrop takes every press that misses the panel, so nothing under the dialog reacts.
  GameObject* bg = GameObject::Create("Background", s.root->transform());
  bg->AddComponent<RectTransform>()->Stretch();
  s.background = bg->AddComponent<Image>(Palette::Backdrop);
  bg->SetActive(false);

  s.frame = Node("Frame", s.root->transform(), {0.5f, 0.5f}, panelSize);
  auto* panel = s.frame->gameObject()->AddComponent<Image>(Palette::Panel, kPanelRadius);
  panel->borderWidth = kBorderWidth;
  panel->borderColor = Palette::PanelBorder;
  panel->topLighten = 0.04f;
  s.frame->gameObject()->AddComponent<CanvasGroup>();
  return s;
}

RectTransform* DialogBuilder::Node(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 position) {
  GameObject* go = GameObject::Create(name, parent);
  return go->AddComponent<RectTransform>(anchor, size, position);
}

RectTransform* DialogBuilder::Node(const std::string& name, RectTransform* parent, Vec2 anchor, Vec2 size,
                                   Vec2 position) {
  return Node(name, parent->transform(), anchor, size, position);
}

Text* DialogBuilder::Title(RectTransform* frame, const std::string& text) {
  // The 48 leaves 24 units free on each side, so a 440 wide frame gets a 392 wide title.
  RectTransform* rt = Node("Title", frame, {0.5f, 1}, {frame->sizeDelta.x - 48, 64}, {0, -58});
  return rt->gameObject()->AddComponent<Text>(text, kTitleSize, Palette::Text, true);
}

Text* DialogBuilder::Label(RectTransform* parent, const std::string& text, Vec2 position, float fontSize, Color colour,
                           bool bold) {
  // The height follows the font: size 30 gives a box 42 high.
  RectTransform* rt = Node("Label", parent, {0.5f, 0.5f}, {parent->sizeDelta.x - 48, fontSize * 1.4f}, position);
  return rt->gameObject()->AddComponent<Text>(text, fontSize, colour, bold);
}

Button* DialogBuilder::AddButton(RectTransform* parent, const std::string& label, ButtonStyle style, Vec2 position,
                                 Vec2 size) {
  const Color face = ButtonColour(style);
  const float radius = size.y * 0.32f;
  // The lip stays put while the face squashes, so a press reads as pushing the button in.
  RectTransform* lip = Node(label + "Lip", parent, {0.5f, 0.5f}, size, position + Vec2{0, -6});
  auto* lipImage = lip->gameObject()->AddComponent<Image>(face.Scaled(0.62f), radius);
  // Only the face takes presses; the strip of lip showing below it does not.
  lipImage->raycastTarget = false;

  // The face is a sibling of the lip, not its parent, so scaling the face leaves the lip alone.
  RectTransform* rt = Node(label, parent, {0.5f, 0.5f}, size, position);
  auto* image = rt->gameObject()->AddComponent<Image>(face, radius);
  image->topLighten = 0.14f;
  auto* button = rt->gameObject()->AddComponent<Button>();
  RectTransform* text = Node("Label", rt, {0.5f, 0.5f}, size);
  text->Stretch();
  // The text shrinks with low buttons: a height of 84 would give 35.28 and is capped at 34, while
  // 76 gives 31.92.
  auto* t = text->gameObject()->AddComponent<Text>(label, std::min(kButtonTextSize, size.y * 0.42f), Palette::Text, true);
  t->outline = style == Primary;  // white on green needs the dark edge to read
  return button;
}

std::vector<Button*> DialogBuilder::ButtonRow(RectTransform* parent, const std::vector<ButtonInfo>& buttons, float y,
                                              float gap, Vec2 size) {
  std::vector<Button*> out;
  // Leaving here also keeps n, a divisor below, from being zero.
  if (buttons.empty()) return out;
  const float n = static_cast<float>(buttons.size());
  // A width of zero or less means "fit the parent". Two buttons with gap 24 in a 440 wide frame
  // get (440 - 48 - 24) / 2 = 184 each; a single one would get 392 and is capped at 300.
  if (size.x <= 0) size.x = std::min(kButtonSize.x, (parent->sizeDelta.x - 48 - gap * (n - 1)) / n);
  const float span = size.x * n + gap * (n - 1);
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Centres run from the left end of the span: two 184 wide buttons with gap 24 span 392 and
    // land at -104 and 104.
    float x = -span * 0.5f + size.x * 0.5f + static_cast<float>(i) * (size.x + gap);
    out.push_back(AddButton(parent, buttons[i].label, buttons[i].style, {x, y}, size));
  }
  return out;
}

Button* DialogBuilder::CloseCross(RectTransform* frame) {
  RectTransform* rt = Node("Close", frame, {1, 1}, {56, 56}, {-40, -40});
  auto* image = rt->gameObject()->AddComponent<Image>(Palette::ButtonSecondary, 26);
  image->borderWidth = kBorderWidth;
  image->borderColor = Palette::PanelBorder;
  auto* button = rt->gameObject()->AddComponent<Button>();
  RectTransform* text = Node("X", rt, {0.5f, 0.5f}, {56, 56});
  text->Stretch();
  text->gameObject()->AddComponent<Text>("X", 28, Palette::TextDim, true);
  return button;
}

void DialogBuilder::ClosesDialog(Button* button, Dialog* dialog) {
  // With either pointer null the button keeps the handler it had.
  if (!button || !dialog) return;
  Weak<Dialog> weak(dialog);
  button->onClick = [weak] {
    if (Dialog* d = weak.get()) d->Close();
  };
}
