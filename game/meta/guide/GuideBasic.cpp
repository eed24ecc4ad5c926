/*
 * Shows the hint of type t when a trigger of that type arrives; other triggers, and triggers for a
 * finished hint, pass without effect.
 */
#include "game/meta/guide/GuideBasic.h"

#include "game/flow/AppEvent.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/guide/PropGuideDialog.h"

void GuideBasic::OnGuide(AppEvent& evt) {
  const GuideTrigger* trigger = evt.ValuePtr<GuideTrigger>();
  if (!trigger || trigger->type != t) return;
  GuideController* guides = GuideController::Instance();
  if (!guides || !guides->NeedGuide(t)) return;
  if (t == EGuideType::Operate)
    guides->ShowOperateGuide();
  else
    PropGuideDialog::ShowDialog(t, trigger->target);
}
