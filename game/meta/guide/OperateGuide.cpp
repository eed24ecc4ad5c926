/*
 * Builds the aiming overlay and swings its hand until the player draws an aiming line or the
 * controller hides it. Create lays out the note and the hand and then starts the loop through
 * OnEnable. Hide is the single way out: it stops the loop and the listening, destroys the object
 * and, if the player has learnt the move, reports the hint finished.
 */
#include "game/meta/guide/OperateGuide.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/CannonEvents.h"
#include "game/framework/Palette.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/UiBuild.h"
#include "game/ui/guide/GuideHand.h"

using eng::RectTransform;

OperateGuide* OperateGuide::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("OperateGuide", parent, RectTransform());
  root->Stretch();
  auto* guide = root->gameObject()->AddComponent<OperateGuide>();
  RectTransform* note = UiBuild::Node("Note", root->transform(), RectTransform({0.5f, 0.5f}, {400, 64}, {0, -70}));
  auto* panel = note->gameObject()->AddComponent<eng::Image>(Palette::GuideNote, 20);
  panel->borderWidth = 2;
  panel->borderColor = Palette::PanelBorder;
  panel->raycastTarget = false;
  guide->text = UiBuild::Node("Text", note->transform(), RectTransform())->gameObject()->AddComponent<eng::Text>(
      kText, 24, Palette::Text, true);
  guide->text->rectTransform()->Stretch();
  // Under the note, right of the middle, over the lower board: its swing stays over the play area.
  guide->handX_ = kSwing / 2;
  guide->hand = GuideHand::Build(root->transform(), {0.5f, 0.3f});
  guide->hand->anchoredPosition = {guide->handX_, 0};
  // Shown from the frame it is made in; the loop starts with it.
  guide->OnEnable();
  return guide;
}

void OperateGuide::OnEnable() {
  // An enable that comes before Create has set the hand does nothing, and a second one while the
  // loop runs starts no other loop.
  if (hidden_ || !hand || seq.IsActive()) return;
  CannonEvents::Listen(AppEventType::STAR_DRAW_LINE, this, [this](const AppEvent&) { Hide(true); });
  RectTransform* h = hand;
  h->anchoredPosition.x = handX_;
  auto moveX = [h](float to) {
    return eng::DOTo([h] { return h->anchoredPosition.x; }, [h](float v) { h->anchoredPosition.x = v; }, to, 1.0f)
        .SetEase(eng::Ease::InOutSine)
        .SetTarget(h);
  };
  // With handX_ at 100, the hand waits 0.2 s, slides to -100 in 1 s and back to 100 in another,
  // then repeats without end.
  seq = eng::Sequence::Create();
  seq.AppendInterval(0.2f);
  seq.Append(moveX(handX_ - kSwing));
  seq.Append(moveX(handX_));
  seq.SetLoops(-1).SetUpdate(true).SetTarget(this);
}

void OperateGuide::OnDisable() {
  CannonEvents::Unlisten(AppEventType::STAR_DRAW_LINE, this);
  seq.Kill();
}

void OperateGuide::Hide(bool learnt) {
  if (hidden_) return;
  // Set first, so a repeated call returns at once and OnEnable cannot restart the loop.
  hidden_ = true;
  OnDisable();
  gameObject()->SetActive(false);
  eng::Destroy(gameObject());
  if (learnt)
    if (GuideController* guides = GuideController::Instance()) guides->GuideComplement(EGuideType::Operate);
}
