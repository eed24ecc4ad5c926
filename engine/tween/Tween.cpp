/*
 * Writes a handle's settings straight into the shared TweenCore and passes kill and complete
 * requests to the manager. Setters go through editable(), which gives null for an empty handle or
 * a killed tween, so a chain on either does nothing. The core is read afresh on each frame, so a
 * new ease or time scale also reaches a tween already under way. A change of target refiles the
 * tween in the manager's key index.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace eng {

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (auto* c = editable()) {
    c->ease = ease;
    c->overshoot = overshootOrAmplitude;
    c->period = period;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* c = editable()) c->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* c = editable()) {
    // Negative counts all become -1 and 0 becomes 1: SetLoops(-5) loops forever, SetLoops(0) plays
    // once.
    c->loops = loops < 0 ? -1 : std::max(1, loops);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
  if (auto* c = editable()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  if (auto* c = editable()) c->timeScale = std::max(0.0f, scale);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* c = editable()) c->relative = relative;
  return *this;
}

Tween& Tween::SetTarget(GameObject* target) {
  if (auto* c = editable()) {
    c->target = c->targetObject = target;
    c->life = target ? target->lifeToken() : nullptr;
    // The manager finds tweens by the keys it last filed, so without this a Kill by the new target
    // would miss the tween.
    if (c->manager) c->manager->Reindex(core_);
  }
  return *this;
}

Tween& Tween::SetTarget(Component* target) {
  if (auto* c = editable()) {
    c->target = target;
    c->targetObject = target ? target->gameObject() : nullptr;
    c->life = target ? target->lifeToken() : nullptr;
    if (c->manager) c->manager->Reindex(core_);
  }
  return *this;
}

Tween& Tween::SetTarget(Transform* target) {
  if (auto* c = editable()) {
    c->target = target;
    c->targetObject = target ? target->gameObject() : nullptr;
    // The token comes from the game object, so destroying that object ends the tween.
    c->life = target ? target->gameObject()->lifeToken() : nullptr;
    if (c->manager) c->manager->Reindex(core_);
  }
  return *this;
}

Tween& Tween::SetTarget(const void* key, LifeToken life) {
  if (auto* c = editable()) {
    c->target = key;
    c->targetObject = nullptr;
    // With an empty token a plain tween always counts as alive; the key then serves just to find
    // it.
    c->life = std::move(life);
    if (c->manager) c->manager->Reindex(core_);
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (auto* c = editable()) c->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto* c = editable()) c->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto* c = editable()) c->onStepComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* c = editable()) c->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  if (auto* c = editable()) c->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  // Without a manager just the flag is set and onKill is not called.
  if (auto* m = TweenManager::Find())
    m->Kill(*this, complete);
  else
    core_->killed = true;
}

void Tween::Complete() {
  if (!IsActive()) return;
  if (auto* m = TweenManager::Find()) m->Complete(*this);
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  if (core_) core_->paused = false;
}

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (!includeLoops) return static_cast<float>(core_->duration);
  if (core_->loops < 0) return -1;
  return static_cast<float>(core_->duration * core_->loops);
}

}  // namespace eng
