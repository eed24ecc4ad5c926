/*
 * Answers triggers for the iron triangle hint by opening the button dialog with the trigger's text
 * and world point, as long as the hint is unfinished.
 */
#include "game/meta/guide/IronTriangleRotateGuide.h"

#include "game/flow/AppEvent.h"
#include "game/meta/guide/GuideController.h"
#include "game/ui/guide/ButtonGuideDialog.h"

void IronTriangleRotateGuide::OnGuide(AppEvent& evt) {
  const GuideTrigger* trigger = evt.ValuePtr<GuideTrigger>();
  if (!trigger || trigger->type != guideType) return;
  GuideController* guides = GuideController::Instance();
  if (!guides || !guides->NeedGuide(guideType)) return;
  ButtonGuideDialog::ShowDialog(guideType, trigger->text, trigger->at);
}
