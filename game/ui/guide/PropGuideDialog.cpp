/*
 * Shows a prop hint, with a lit hole over one button, a bobbing hand and a note, and closes it
 * when a prop is used. ShowDialog passes the type and button in the context; Show takes them from
 * there, subscribes to USE_PROP, and calls Layout before it starts the hand. Layout leaves the
 * hand's resting height in handY_, which the bob is built from. Closing and destruction both
 * unsubscribe, and listening_ keeps that to one removal.
 */
#include "game/ui/guide/PropGuideDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/EventListener.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/UiBuild.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/guide/GuideHand.h"

using eng::RectTransform;
using eng::Vec2;

namespace {
constexpr float kHolePad = 8;
constexpr float kNoteGap = 120;  // from the hole's top to the note's middle
}  // namespace

std::string PropGuideDialog::TextFor(EGuideType t) {
  switch (t) {
    case EGuideType::Prop_SuperAnim: return "An aiming line that shows three bounces";
    case EGuideType::Prop_Iron: return "A row of iron blocks at the bottom for the balls to bounce off";
    case EGuideType::Prop_AddBall: return "Extra balls for this turn";
    case EGuideType::Prop_BombLine: return "Clears the bottom row of bricks";
    case EGuideType::Prop_RainbowBall: return "Rainbow balls hurt bricks of every colour";
    default: return {};
  }
}

PropGuideDialog* PropGuideDialog::ShowDialog(EGuideType t, eng::GameObject* g) {
  if (Dialog::CheckDialogShowing(kName)) return nullptr;
  auto* d = static_cast<PropGuideDialog*>(DialogUtil::ShowDialogWithContext(kName, PropGuideDialogContext(t, g), true));
  // The controller is told only when a dialog really came up.
  if (d) GuideController::Opened(t);
  return d;
}

void PropGuideDialog::CloseAll() {
  for (Dialog* d : Dialog::ShowingDialogs())
    if (auto* p = dynamic_cast<PropGuideDialog*>(d)) p->Dismiss();
}

eng::GameObject* PropGuideDialog::BuildTemplate(eng::GameObject*) {
  eng::GameObject* root = eng::GameObject::Create(kName);
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->sortingOrder = DialogBuilder::kDialogOrder;
  canvas->referenceHeight = Dialog::kDesignHeight;
  auto* d = root->AddComponent<PropGuideDialog>();
  d->canvas = canvas;
  d->SetIsCloseSoundOn(false);
  d->spotlight.Build(root->transform());
  d->msg.Build(root->transform());
  d->hand = GuideHand::Build(root->transform(), {0, 0}, /*pointDown=*/true);
  return root;
}

void PropGuideDialog::Show() {
  // Held weakly because the button may be destroyed while the hint is up; Layout then finds null
  // and lays out without a hole.
  target_ = eng::Weak<eng::GameObject>(dialogContext.G);
  const std::string text = TextFor(dialogContext.T);
  // A type without its own text leaves the note as it was.
  if (!text.empty()) msg.SetText(text);
  Dialog::Show();
  if (!listening_) {
    Reg::EventDispatcher().AddEventListener(AppEventType::USE_PROP, EventListener(this, &PropGuideDialog::OnUseProp), 0);
    listening_ = true;
  }
  // Must run before the bob is built, since handY_ is copied into it below.
  Layout();
  if (hand) {
    RectTransform* h = hand;
    const float y = handY_;
    auto moveY = [h](float to) {
      return eng::DOTo([h] { return h->anchoredPosition.y; }, [h](float v) { h->anchoredPosition.y = v; }, to, 0.5f)
          .SetEase(eng::Ease::InOutSine)
          .SetTarget(h);
    };
    // One loop takes 1.2 seconds: a 0.2 wait, then 0.5 up by kBob and 0.5 back.
    HandAnim = eng::Sequence::Create();
    HandAnim.AppendInterval(0.2f);
    HandAnim.Append(moveY(y + kBob));
    HandAnim.Append(moveY(y));
    HandAnim.SetLoops(-1).SetUpdate(true).SetTarget(this);
  }
}

void PropGuideDialog::Layout() {
  if (!canvas) return;
  const Vec2 size = canvas->size();
  eng::Rect hole;
  eng::GameObject* g = target_.get();
  // An inactive button counts as no button.
  auto* rt = g && g->activeInHierarchy() ? g->GetComponent<RectTransform>() : nullptr;
  if (eng::Canvas* from = rt ? rt->canvas() : nullptr) {
    const eng::Rect r = rt->rect();
    const eng::Affine2 toScreen = from->CanvasToScreen();
    // The button may sit on a canvas with another scale, so two opposite corners go to screen
    // space and from there to this canvas.
    hole = GuideSpotlight::ScreenToCanvas(*canvas, toScreen.Apply({r.x, r.yMax()}), toScreen.Apply({r.xMax(), r.y}));
    hole = {hole.x - kHolePad, hole.y - kHolePad, hole.width + 2 * kHolePad, hole.height + 2 * kHolePad};
  }
  spotlight.Place(*canvas, hole);
  // The hand points down at the lit button; the note stands above it (mid-screen without a button).
  const float x = hole.width > 0 ? hole.center().x : size.x / 2;
  // Without a button, kNoteGap is taken off here and added back for the note: on a canvas 1000
  // high, top is 380 and the note stands at 500 plus the hand's height.
  const float top = hole.width > 0 ? hole.yMax() : size.y / 2 - kNoteGap;
  handY_ = top + 4;
  if (hand) hand->anchoredPosition.x = x;
  // While the bob runs it owns y, so a new layout moves the hand sideways only.
  if (hand && !HandAnim.IsActive()) hand->anchoredPosition.y = handY_;
  if (msg.rect) msg.rect->anchoredPosition = {size.x / 2, top + kNoteGap + GuideHand::kSize.y};
}

void PropGuideDialog::OnUseProp(AppEvent&) { Close(); }

void PropGuideDialog::StopListening() {
  if (!listening_) return;
  // Built from the same object and method as the listener added in Show, so that the two match.
  Reg::EventDispatcher().RemoveEventListener(AppEventType::USE_PROP, EventListener(this, &PropGuideDialog::OnUseProp));
  listening_ = false;
}

void PropGuideDialog::OnClosing() { StopListening(); }

void PropGuideDialog::OnDestroy() {
  StopListening();
  Dialog::OnDestroy();
}
