/*
 * Shows the guide popup by turning the world camera onto the board behind a transparent window in
 * the dialog. ShowDialog packs the guide, the level and the start action into the context; Show
 * writes the texts, saves the camera and mutes the sound; LateUpdate refits the camera each frame.
 * Close undoes both changes and then runs the start action, while OnDestroy undoes them for a
 * dialog that goes away without closing. The flags cameraSaved_ and muted_ make each undo happen
 * once.
 */
#include "game/ui/guide/BrickGuideDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/framework/Palette.h"
#include "game/framework/audio/AudioController.h"
#include "game/meta/guide/GuideConfig.h"
#include "game/meta/guide/GuideManager.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/GameDialogSounds.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/guide/GuideText.h"

using namespace eng;

namespace {
// Dims one side of the window: anchored on the screen's edge, reaching to the window's edge.
void Shade(Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 position) {
  // Where the two anchors differ on an axis the shade stretches with the screen and sizeDelta is
  // added to that span; where they are equal sizeDelta is the size itself.
  GameObject* go = GameObject::Create("Shade", parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->sizeDelta = sizeDelta;
  rt->anchoredPosition = position;
  go->AddComponent<Image>(Palette::Backdrop)->raycastTarget = false;
}
}  // namespace

BrickGuideDialog* BrickGuideDialog::ShowDialog(const BrickGuideInfo& info, int level,
                                               std::function<void()> onStartGame) {
  GuideDialogContext c;
  c.brickGuideInfo = info;
  c.level = level;
  c.onStartGame = std::move(onStartGame);
  // The cast relies on the template registered under kName being the one BuildTemplate makes.
  return static_cast<BrickGuideDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

void BrickGuideDialog::InstallPopup() {
  GuideManager::openPopup = [](const BrickGuideInfo& info, int level, GuideManager::Action onClosed) {
    // The templates have to be registered before ShowDialog looks one up by name. The result tells
    // the guide manager whether a popup opened.
    GameDialogTemplates::EnsureRegistered();
    return ShowDialog(info, level, std::move(onClosed)) != nullptr;
  };
  GuideManager::closePopup = [] {
    if (Dialog* d = Dialog::GetShowingDialog(kName)) d->Close(false);
  };
}

void BrickGuideDialog::Show() {
  if (titleText) titleText->text = "Level " + std::to_string(dialogContext.level);
  // A guide key without a text gives an empty string, which wraps to no lines and leaves the
  // labels blank.
  const std::vector<std::string> lines =
      GuideText::Wrap(GuideConfig::GetGuideContext(dialogContext.brickGuideInfo.guideKey).value_or(""), kLineChars);
  for (int i = 0; i < kTextLines; ++i) {
    if (!guideContextLines[i]) continue;
    const std::size_t n = static_cast<std::size_t>(i);
    // More lines than fit join the last one rather than vanish.
    std::string t = n < lines.size() ? lines[n] : "";
    if (i == kTextLines - 1)
      for (std::size_t k = n + 1; k < lines.size(); ++k) t += " " + lines[k];
    guideContextLines[i]->text = t;
  }
  // Saved before the first FitCamera, which overwrites these same three values and does nothing
  // until cameraSaved_ is set.
  if (Renderer* r = Renderer::Current()) {
    const Camera& cam = r->camera();
    savedPosition_ = cam.position;
    savedSize_ = cam.orthographicSize;
    savedMinWidth_ = cam.minVisibleWidth;
    cameraSaved_ = true;
  }
  FitCamera();
  // The demonstration plays silently behind the popup.
  if (AudioController* audio = AudioController::Instance()) audio->MuteSound(true);
  // Set even without an audio controller; Unmute looks for one again itself.
  muted_ = true;
  Dialog::Show();
}

// Fitting every frame keeps the board in place when the window is resized or the cannon moves.
void BrickGuideDialog::LateUpdate() { FitCamera(); }

// The play area with the cannon under it, as large as the window holds it, centred in the window.
void BrickGuideDialog::FitCamera() {
  Renderer* r = Renderer::Current();
  Canvas* canvas = window ? window->canvas() : nullptr;
  if (!r || !canvas || !cameraSaved_) return;
  Camera& cam = r->camera();
  const Rect wr = window->rect();
  const Affine2 toScreen = canvas->CanvasToScreen();
  const Vec2 a = toScreen.Apply({wr.x, wr.y});
  const Vec2 b = toScreen.Apply({wr.xMax(), wr.yMax()});
  const float pxW = std::abs(b.x - a.x), pxH = std::abs(b.y - a.y);
  // A window without a real size would give a scale of zero, and the divisions by ppu below would
  // break.
  if (pxW < 1 || pxH < 1) return;
  const Vec2 areaMin = GameAreaUtils::gameAreaLeftBottom;
  const Vec2 areaSize = GameAreaUtils::gameAreaSize;
  float bottom = areaMin.y;
  // The view reaches 0.55 units below the cannon's position when that is lower than the play
  // area's own bottom edge.
  if (Character* cannon = Character::Instance()) bottom = std::min(bottom, cannon->transform()->position().y - 0.55f);
  const float margin = 0.12f;
  const float worldW = areaSize.x + 2 * margin;
  // The margin is added above the area but not under it; the width gets it on both sides.
  const float worldH = areaMin.y + areaSize.y + margin - bottom;
  // Pixels per world unit: the smaller scale wins so that both sides fit. A window of 470 by 540
  // pixels over 9.4 by 13.5 units allows 50 and 40, so 40 is used.
  const float ppu = std::min(pxW / worldW, pxH / worldH);
  const Vec2 worldCentre{areaMin.x + areaSize.x * 0.5f, (bottom + areaMin.y + areaSize.y + margin) * 0.5f};
  // The window is not at the middle of the screen, so the camera is shifted by the difference. If
  // the window's centre is 40 pixels above the middle and ppu is 40, the camera sits 1 unit below
  // worldCentre, which moves the board up.
  const Vec2 screenCentre{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  // Cleared so that the size set next alone decides the scale.
  cam.minVisibleWidth = 0;
  // The orthographic size is half the visible height in world units: 960 pixels at 40 per unit
  // show 24 units, so the size is 12.
  cam.orthographicSize = static_cast<float>(cam.screenHeight()) / (2 * ppu);
  // The camera's position is the world point at the middle of the screen (screen y runs down).
  cam.position = {worldCentre.x - (screenCentre.x - cam.screenWidth() * 0.5f) / ppu,
                  worldCentre.y + (screenCentre.y - cam.screenHeight() * 0.5f) / ppu};
}

void BrickGuideDialog::RestoreCamera() {
  if (!cameraSaved_) return;
  // Clearing the flag also stops FitCamera, so a LateUpdate during the closing animation cannot
  // take the camera back. It makes the later call from OnDestroy do nothing as well.
  cameraSaved_ = false;
  if (Renderer* r = Renderer::Current()) {
    Camera& cam = r->camera();
    cam.position = savedPosition_;
    cam.orthographicSize = savedSize_;
    cam.minVisibleWidth = savedMinWidth_;
  }
}

void BrickGuideDialog::OnPlay() {
  // Close has the same check, but without this one a second press would still play the button
  // sound.
  if (isClosing()) return;
  GameDialogSounds::Button();
  Close();
}

// Every way out starts the level: a guide left open would leave the level waiting for ever.
void BrickGuideDialog::Close(Callback onComplete, bool isCloseAnim) {
  if (isClosing()) return;
  // The camera and the sound are put back before the start action runs, so the level begins with
  // its own view and audible.
  RestoreCamera();
  Unmute();
  Dialog::Close(std::move(onComplete), isCloseAnim);
  // The action runs right after Dialog::Close returns and does not wait for onComplete. It is
  // moved out first, and the member is set to null because a moved-from std::function has no
  // guaranteed state, so it cannot run twice.
  if (auto start = std::move(dialogContext.onStartGame)) {
    dialogContext.onStartGame = nullptr;
    start();
  }
}

// Destruction puts back the camera and the sound but does not run the start action.
void BrickGuideDialog::OnDestroy() {
  RestoreCamera();
  Unmute();
}

void BrickGuideDialog::Unmute() {
  if (!muted_) return;
  muted_ = false;
  if (AudioController* audio = AudioController::Instance()) audio->MuteSound(false);
}

GameObject* BrickGuideDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<BrickGuideDialog>(kName, {500, 930});
  // The board shows through: the backdrop only takes presses, the shades dim around the window.
  d->background->color = Color{0, 0, 0, 0};
  Transform* root = d->gameObject()->transform();
  // In canvas units from the screen's centre: top is 40 + 270 = 310, low is 40 - 270 = -230 and
  // half is 235.
  const float top = kWindowCentre.y + kWindowSize.y * 0.5f, low = kWindowCentre.y - kWindowSize.y * 0.5f;
  const float half = kWindowSize.x * 0.5f;
  // The upper shade spans from the window's top to the screen's top: on a canvas 960 high that is
  // 480 - 310 = 170 units. The lower one gets 480 - 230 = 250.
  Shade(root, {0, 0.5f}, {1, 1}, {0.5f, 0}, {0, -top}, {0, top});
  Shade(root, {0, 0}, {1, 0.5f}, {0.5f, 1}, {0, low}, {0, low});
  // The side shades are as high as the window and fill what is left beside it: on a canvas 540
  // wide, 270 - 235 = 35 units each.
  Shade(root, {0, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-half, kWindowSize.y}, {0, kWindowCentre.y});
  Shade(root, {0.5f, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-half, kWindowSize.y}, {0, kWindowCentre.y});
  d->frameImage->gameObject()->transform()->SetAsLastSibling();  // the frame draws over the shades

  RectTransform* frame = d->frameImage;
  auto* panel = frame->gameObject()->GetComponent<Image>();
  // The frame's own panel covers the window, so it has to be clear for the board to be seen; Head
  // and Foot bring their own panels.
  panel->color = Color{0, 0, 0, 0};
  panel->borderWidth = 0;

  RectTransform* head = DialogBuilder::Node("Head", frame, {0.5f, 0.5f}, {500, 110}, {0, top + 70});
  auto* headPanel = head->gameObject()->AddComponent<Image>(Palette::Panel, DialogBuilder::kPanelRadius);
  headPanel->borderWidth = DialogBuilder::kBorderWidth;
  headPanel->borderColor = Palette::PanelBorder;
  d->titleText = DialogBuilder::Label(head, "Level", {0, 0}, DialogBuilder::kTitleSize, Palette::Text, true);

  d->window = DialogBuilder::Node("Window", frame, {0.5f, 0.5f}, kWindowSize, kWindowCentre);
  // Its edge: four bars (a bordered image would fill its inside with the border colour).
  const Vec2 ws = kWindowSize;
  // The bars lie just outside the window. The horizontal ones are 6 units longer, 476 in all, to
  // cover the corners where the 3-unit side bars end.
  const struct {
    Vec2 size, position;
  } edges[] = {{{ws.x + 6, 3}, {0, ws.y * 0.5f + 1.5f}},
               {{ws.x + 6, 3}, {0, -ws.y * 0.5f - 1.5f}},
               {{3, ws.y}, {-ws.x * 0.5f - 1.5f, 0}},
               {{3, ws.y}, {ws.x * 0.5f + 1.5f, 0}}};
  for (const auto& e : edges) {
    RectTransform* bar = DialogBuilder::Node("Edge", d->window, {0.5f, 0.5f}, e.size, e.position);
    bar->gameObject()->AddComponent<Image>(Palette::PanelBorder)->raycastTarget = false;
  }

  // Centred at -355 and 240 high, the foot runs from -235 to -475: 5 units under the window and 5
  // above the bottom of the 960-unit design.
  RectTransform* foot = DialogBuilder::Node("Foot", frame, {0.5f, 0.5f}, {500, 240}, {0, low - 125});
  auto* footPanel = foot->gameObject()->AddComponent<Image>(Palette::Panel, DialogBuilder::kPanelRadius);
  footPanel->borderWidth = DialogBuilder::kBorderWidth;
  footPanel->borderColor = Palette::PanelBorder;
  // The label centres step down by 34 units, at 80, 46 and 12, which leaves the button its place
  // at -70.
  for (int i = 0; i < kTextLines; ++i)
    d->guideContextLines[i] = DialogBuilder::Label(foot, "", {0, 80 - 34.0f * static_cast<float>(i)}, 26, Palette::Text);
  BindButton(DialogBuilder::AddButton(foot, "Play", DialogBuilder::Primary, {0, -70}, {260, 76}), d,
             &BrickGuideDialog::OnPlay);
  return d->gameObject();
}
