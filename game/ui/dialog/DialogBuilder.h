#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/Dialog.h"

namespace eng {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace eng

// Builds dialog templates in the game's look: a dimmed backdrop, a rounded panel with a lighter
// border as the frame, a bold title and big rounded buttons. Sizes are canvas units of the 540 × 960
// design area; positions are offsets from the anchor named in each call.
//
//   auto* d = DialogBuilder::Create<PauseDialog>("PauseDialog", {440, 420});
//   DialogBuilder::Title(d->frameImage, "Paused");
//   DialogBuilder::AddButton(d->frameImage, "Resume", DialogBuilder::Primary, {0, 20})->onClick = ...;
class DialogBuilder {
 public:
  enum ButtonStyle { Primary, Secondary };

  // Canvas orders: ordinary dialogs, the banners kept above them, the loading cover above all.
  static constexpr int kDialogOrder = 100;
  static constexpr int kBannerOrder = 200;
  static constexpr int kLoadingOrder = 300;

  static constexpr float kPanelRadius = 28;
  static constexpr float kBorderWidth = 2;
  static constexpr float kTitleSize = 44;
  static constexpr float kTextSize = 30;
  static constexpr float kButtonTextSize = 34;
  static constexpr eng::Vec2 kButtonSize{300, 84};

  struct Shell {
    eng::GameObject* root = nullptr;
    eng::Canvas* canvas = nullptr;
    eng::Image* background = nullptr;
    eng::RectTransform* frame = nullptr;
  };

  // Root object with its canvas, the full-screen backdrop (off until the dialog shows) and a panel of
  // panelSize centred on the screen.
  static Shell BuildShell(const std::string& name, eng::Vec2 panelSize, int sortingOrder = kDialogOrder);

  // A shell with the dialog component D on its root, its background and frame filled in.
  template <class D>
  static D* Create(const std::string& name, eng::Vec2 panelSize, int sortingOrder = kDialogOrder) {
    Shell s = BuildShell(name, panelSize, sortingOrder);
    D* d = s.root->AddComponent<D>();
    d->background = s.background;
    d->frameImage = s.frame;
    return d;
  }

  // An empty element of `size` at `anchor` of its parent (fractions), moved by `position`.
  static eng::RectTransform* Node(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                                  eng::Vec2 position = {0, 0});
  static eng::RectTransform* Node(const std::string& name, eng::RectTransform* parent, eng::Vec2 anchor,
                                  eng::Vec2 size, eng::Vec2 position = {0, 0});

  // The bold title along the top of the frame.
  static eng::Text* Title(eng::RectTransform* frame, const std::string& text);
  // A line of text centred at position from the middle of parent, as wide as parent less a margin.
  static eng::Text* Label(eng::RectTransform* parent, const std::string& text, eng::Vec2 position,
                          float fontSize = kTextSize, eng::Color colour = Palette::Text, bool bold = false);
  // A big rounded button centred at position from the middle of parent, with a darker lip under it.
  static eng::Button* AddButton(eng::RectTransform* parent, const std::string& label, ButtonStyle style,
                                eng::Vec2 position, eng::Vec2 size = kButtonSize);
  // Buttons side by side, centred on a row at height y from the middle of parent, `gap` apart.
  struct ButtonInfo {
    std::string label;
    ButtonStyle style = Primary;
  };
  static std::vector<eng::Button*> ButtonRow(eng::RectTransform* parent, const std::vector<ButtonInfo>& buttons,
                                             float y, float gap = 24, eng::Vec2 size = {0, kButtonSize.y});
  // The round close cross on the frame's top-right corner.
  static eng::Button* CloseCross(eng::RectTransform* frame);

  // Binds a button to a dialog's Close(); the handler does nothing once the dialog is gone.
  static void ClosesDialog(eng::Button* button, Dialog* dialog);

  static eng::Color ButtonColour(ButtonStyle style) {
    return style == Primary ? Palette::ButtonPrimary : Palette::ButtonSecondary;
  }
};
