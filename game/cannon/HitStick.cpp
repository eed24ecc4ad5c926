/*
 * The brick is held weakly, so one already destroyed reads as null and ends the marker too.
 */
#include "game/cannon/HitStick.h"

#include "game/cannon/BrickProbe.h"

void HitStick::Update() {
  eng::Component* b = brickBase.get();
  if (!b || BrickProbe::IsDead(b->gameObject()) || BrickProbe::IsDying(b->gameObject())) eng::Destroy(this);
}
