/*
 * Ties a hint's life to its bus subscription: construction starts listening, and Close, run by
 * hand or by the destructor, ends it once.
 */
#include "game/meta/guide/GuideBase.h"

#include "game/flow/EventListener.h"
#include "game/flow/Reg.h"

GuideBase::GuideBase() {
  Reg::EventDispatcher().AddEventListener(AppEventType::GUIDE_TRIGGER, EventListener(this, &GuideBase::OnGuide), 0);
  listening_ = true;
}

GuideBase::~GuideBase() { Close(); }

void GuideBase::Close() {
  if (!listening_) return;
  listening_ = false;
  Reg::EventDispatcher().RemoveEventListener(AppEventType::GUIDE_TRIGGER, EventListener(this, &GuideBase::OnGuide));
}
