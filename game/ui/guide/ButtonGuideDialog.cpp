/*
 * Points a pulsing hand, a lit hole and a note at a point of the game world. ShowDialog opens the
 * hint from a context and reports it to the guide controller; Show starts the hand's loop, and
 * Layout turns the world point into canvas positions again on each update, so the hint follows a
 * camera or canvas change. Just one such hint is open at a time, and Showing is how the other
 * static methods find it.
 */
#include "game/ui/guide/ButtonGuideDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/GameCamera.h"
#include "game/framework/Palette.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/UiBuild.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/guide/GuideHand.h"

using eng::RectTransform;
using eng::Vec2;

namespace {
constexpr float kLitHalf = 0.62f;  // world units from the object's centre to the lit square's edges
}  // namespace

ButtonGuideDialog* ButtonGuideDialog::ShowDialog(EGuideType t, const std::string& msg, eng::Vec3 at) {
  // A hint of any type that is still open blocks a new one; nothing is queued, so the caller has
  // to handle null.
  if (Showing()) return nullptr;
  auto* d = static_cast<ButtonGuideDialog*>(
      DialogUtil::ShowDialogWithContext(kName, ButtonGuideDialogContext(t, msg, at), true));
  // Reported after the dialog exists, so a failed opening is not counted as opened.
  if (d) GuideController::Opened(t);
  return d;
}

ButtonGuideDialog* ButtonGuideDialog::Showing() {
  // Hints already closing are skipped, so they neither block a new hint nor get dismissed again.
  for (Dialog* d : Dialog::ShowingDialogs())
    if (auto* b = dynamic_cast<ButtonGuideDialog*>(d); b && !b->isClosing()) return b;
  return nullptr;
}

void ButtonGuideDialog::CloseSelf() {
  if (ButtonGuideDialog* d = Showing()) d->Dismiss();
}

void ButtonGuideDialog::CloseSelf(EGuideType t) {
  if (ButtonGuideDialog* d = Showing(); d && d->dialogContext.T == t) d->Dismiss();
}

eng::GameObject* ButtonGuideDialog::BuildTemplate(eng::GameObject*) {
  eng::GameObject* root = eng::GameObject::Create(kName);
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->sortingOrder = DialogBuilder::kDialogOrder;
  canvas->referenceHeight = Dialog::kDesignHeight;
  auto* d = root->AddComponent<ButtonGuideDialog>();
  d->canvas = canvas;
  d->SetIsCloseSoundOn(false);
  d->spotlight.Build(root->transform());
  d->msg.Build(root->transform());
  d->hand = GuideHand::Build(root->transform(), {0, 0});
  d->handAbove = GuideHand::Build(root->transform(), {0, 0}, /*pointDown=*/true);
  return root;
}

void ButtonGuideDialog::Show() {
  // The text comes first because Layout reads the note's height, and Layout comes before Hand
  // because it decides which of the two hands is active.
  msg.SetText(dialogContext.Msg);
  Dialog::Show();
  Layout();
  if (RectTransform* h = Hand()) {
    auto scaleTo = [h](float to) {
      return eng::DOTo([h] { return h->scale; }, [h](float v) { h->scale = v; }, to, 0.5f).SetTarget(h);
    };
    // One round takes 1.2 seconds: a 0.2 second wait, then half a second growing and half a second
    // shrinking. It loops until Close kills it.
    HandAnim = eng::Sequence::Create();
    HandAnim.AppendInterval(0.2f);
    HandAnim.Append(scaleTo(1.2f));
    HandAnim.Append(scaleTo(1.0f));
    HandAnim.SetLoops(-1).SetUpdate(true).SetTarget(this);
  }
}

RectTransform* ButtonGuideDialog::Hand() const {
  if (!hand || !handAbove) return hand;
  return handAbove->gameObject()->activeSelf() ? handAbove : hand;
}

void ButtonGuideDialog::Layout() {
  if (!canvas) return;
  const Vec2 size = canvas->size();
  // The corners go in as upper left and lower right, the minimum and maximum in screen pixels,
  // where y runs down. The lit square is 1.24 world units wide.
  const Vec2 at{dialogContext.at.x, dialogContext.at.y};
  // The object's square and the fingertip under it, from the world through the screen.
  const eng::Rect lit = GuideSpotlight::ScreenToCanvas(*canvas, GameCamera::WorldToScreen(at + Vec2{-kLitHalf, kLitHalf}),
                                                       GameCamera::WorldToScreen(at + Vec2{kLitHalf, -kLitHalf}));
  spotlight.Place(*canvas, lit);
  // The fingertip is 0.7 units under the object's centre, just past the lit edge at 0.62. The hand
  // hangs down from it and needs 96 * 1.2 = 115.2 canvas units, so with under.y at 100 the hand
  // above is used instead.
  const Vec2 under = canvas->ScreenToCanvas(GameCamera::WorldToScreen(at - Vec2{0, kHandDrop}));
  // Pulsing up to 1.2 times its size, the hand under the object must stay on the screen.
  const bool below = under.y - GuideHand::kSize.y * 1.2f >= 0;
  if (hand && handAbove) {
    hand->gameObject()->SetActive(below);
    handAbove->gameObject()->SetActive(!below);
    hand->anchoredPosition = under;
    // The fingertip touches the outer edge of the rim.
    handAbove->anchoredPosition = {lit.center().x, lit.yMax() + GuideSpotlight::kRimWidth};
  }
  if (msg.rect) {
    // Above the object when it is in the lower half of the screen, else below it; clear of the hand.
    const bool low = lit.center().y < size.y / 2;
    // The note stays 115.2 + 20 = 135.2 units from the hole on the hand's side and 40 on the
    // other. With the hole's top at 300, the hand below and a note 76 high, its centre is at 300 +
    // 40 + 38 = 378.
    const float reach = GuideHand::kSize.y * 1.2f + 20;
    const float half = msg.height() / 2;
    float y = low ? lit.yMax() + (below ? 40 : reach) + half : lit.y - (below ? reach : 40) - half;
    // Keeps 12 units free at the screen's edges. The inner max stops the upper bound falling under
    // the lower one on a small canvas, which std::clamp does not allow.
    y = std::clamp(y, half + 12, std::max(half + 12, size.y - half - 12));
    msg.rect->anchoredPosition = {size.x / 2, y};
  }
}
