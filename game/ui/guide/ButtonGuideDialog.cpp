#include "game/ui/guide/ButtonGuideDialog.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/GameCamera.h"
#include "game/flow/GameController.h"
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
constexpr float kNoteGap = 70;     // canvas units between the lit square and the note
}  // namespace

ButtonGuideDialog* ButtonGuideDialog::ShowDialog(EGuideType t, const std::string& msg, eng::Vec3 at) {
  if (Showing()) return nullptr;
  auto* d = static_cast<ButtonGuideDialog*>(
      DialogUtil::ShowDialogWithContext(kName, ButtonGuideDialogContext(t, msg, at), true));
  if (d) GuideController::Opened(t);
  return d;
}

ButtonGuideDialog* ButtonGuideDialog::Showing() {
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
  d->rect = UiBuild::Node("Note", root->transform(), RectTransform({0, 0}, {460, 76}));
  auto* panel = d->rect->gameObject()->AddComponent<eng::Image>(Palette::GuideNote, 20);
  panel->borderWidth = 2;
  panel->borderColor = Palette::PanelBorder;
  panel->raycastTarget = false;
  d->msg = UiBuild::Node("Msg", d->rect->transform(), RectTransform())->gameObject()->AddComponent<eng::Text>(
      "", 24, Palette::Text, true);
  d->msg->rectTransform()->Stretch(12, 0, 12, 0);
  d->hand = GuideHand::Build(root->transform(), {0, 0});
  return root;
}

void ButtonGuideDialog::Show() {
  if (msg) msg->text = dialogContext.Msg;
  Dialog::Show();
  Layout();
  if (hand) {
    RectTransform* h = hand;
    auto scaleTo = [h](float to) {
      return eng::DOTo([h] { return h->scale; }, [h](float v) { h->scale = v; }, to, 0.5f).SetTarget(h);
    };
    HandAnim = eng::Sequence::Create();
    HandAnim.AppendInterval(0.2f);
    HandAnim.Append(scaleTo(1.2f));
    HandAnim.Append(scaleTo(1.0f));
    HandAnim.SetLoops(-1).SetUpdate(true).SetTarget(this);
  }
}

void ButtonGuideDialog::Layout() {
  if (!canvas) return;
  const Vec2 size = canvas->size();
  const Vec2 at{dialogContext.at.x, dialogContext.at.y};
  // The object's square and the fingertip under it, from the world through the screen.
  const eng::Rect lit = GuideSpotlight::ScreenToCanvas(*canvas, GameCamera::WorldToScreen(at + Vec2{-kLitHalf, kLitHalf}),
                                                       GameCamera::WorldToScreen(at + Vec2{kLitHalf, -kLitHalf}));
  spotlight.Place(*canvas, lit);
  if (hand) hand->anchoredPosition = canvas->ScreenToCanvas(GameCamera::WorldToScreen(at - Vec2{0, kHandDrop}));
  if (rect) {
    // Above the object when it is in the lower half of the screen, else below it.
    const float half = rect->sizeDelta.x / 2 + 12;
    const float x = std::clamp(lit.center().x, half, std::max(half, size.x - half));
    const bool low = lit.center().y < size.y / 2;
    const float y = low ? lit.yMax() + kNoteGap : lit.y - kNoteGap - GuideHand::kSize.y;
    rect->anchoredPosition = {x, std::clamp(y, 60.0f, std::max(60.0f, size.y - 60))};
  }
}

void ButtonGuideDialog::Update() {
  Dialog::Update();
  if (isClosing()) return;
  GameController* gc = GameController::Instance();
  if (gc && gc->GameState() == GameController::State::Stop) {
    Dismiss();
    return;
  }
  eng::Engine* e = eng::Engine::Current();
  eng::Input* in = e ? e->Get<eng::Input>() : nullptr;
  // The press is not taken: it goes on to the brick or the cannon under it as a tap.
  if (in && in->PointerDown()) {
    Close();
    return;
  }
  Layout();
}

void ButtonGuideDialog::Close(Callback onComplete, bool) {
  if (isClosing()) return;
  HandAnim.Kill();
  if (!dismissed_)
    if (GuideController* guides = GuideController::Instance()) guides->GuideComplement(dialogContext.T);
  Dialog::Close(std::move(onComplete), false);
}

void ButtonGuideDialog::Dismiss() {
  dismissed_ = true;
  Close();
}
