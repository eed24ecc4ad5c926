/*
 * Turns the object by speed times the real seconds since lastTime, a mark that enabling, starting
 * and updating all move to the present.
 */
#include "game/ui/anim/RotateAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateAnimation::OnEnable() { lastTime = static_cast<float>(eng::Time::realtimeSinceStartup()); }

void RotateAnimation::StartAnim() {
  isCancled = false;
  lastTime = static_cast<float>(eng::Time::realtimeSinceStartup());
}

void RotateAnimation::Update() {
  const float now = static_cast<float>(eng::Time::realtimeSinceStartup());
  const float elapsed = now - lastTime;
  // Moved on even while stopped, so the stopped time never adds to the angle.
  lastTime = now;
  if (isCancled) return;
  eng::Transform* t = transform();
  t->SetLocalRotation(t->localRotation() + speed * elapsed);
  eng::Engine::RequestNextFrame();  // it moves by itself
}
