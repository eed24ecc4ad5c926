/*
 * Runs the enable hooks when the flag changes and hands routines to the scene's scheduler.
 * GameObject shares enabledCalled_ when it activates or deactivates, which keeps OnEnable and
 * OnDisable paired whichever side acts.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace eng {

Component::~Component() { life_->alive = false; }

Transform* Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !pendingDestroy_;
}

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // The new flag is kept even here; activating the object later reads it.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || pendingDestroy_) return;
  if (e) {
    // Set before the hook, so an OnEnable that disables its own component still gets OnDisable.
    enabledCalled_ = true;
    OnEnable();
    if (!started_) gameObject_->scene()->QueueStart(this);
  } else if (enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Like any engine, a routine cannot start on an inactive object.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed()) return {};
  return RoutineHandle(gameObject_->scene()->routines().Start(this, std::move(routine)));
}

void Component::StopRoutine(const RoutineHandle& h) {
  // A handle to another component's routine is ignored.
  if (RoutineState* s = h.state(); s && s->owner == this) gameObject_->scene()->routines().Stop(s);
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->scene()->routines().StopAllOf(this);
}

}  // namespace eng
