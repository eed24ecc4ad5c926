/*
 * Lengthens the cannon's aiming line, and counts the aim as running while either the line is still
 * long or the stored countdown has time left. Handle changes only the line; it does not start the
 * countdown.
 */
#include "game/meta/prop/SuperAimPropHandle.h"

#include "game/cannon/Character.h"
#include "game/cannon/Ids.h"
#include "game/cannon/LayerMaskTool.h"
#include "game/meta/prop/SuperAimCountdown.h"

std::optional<int> SuperAimPropHandle::Minutes() { return Arg(Ids::Prop_SuperAim, 1, kMaxMinutes); }

EPropUseState SuperAimPropHandle::Handle(int id) {
  Character* c = Character::Instance();
  if (!c) return EPropUseState::ContextError;
  // The stored end counts too: after a restart the line is forced again only from the button's frame.
  if (Using(id)) return EPropUseState::RepeatUse;
  if (Stock(id) <= 0) return EPropUseState::PropLack;
  if (!Minutes()) return EPropUseState::ArgError;
  c->LineRayLayer = LayerMaskTool::BallTarget;
  c->LineCollisionCount = kCollisionCount;
  return EPropUseState::Finish;
}

bool SuperAimPropHandle::Using(int id) const {
  if (id != Ids::Prop_SuperAim) return false;
  const Character* c = Character::Instance();
  // A count above 2 means a lengthened line, except betaCollisionCount, which is not taken as a
  // sign of the prop.
  if (c && c->LineCollisionCount > 2 && c->LineCollisionCount != Character::betaCollisionCount) return true;
  // The cap is 1440 * 60 = 86400 seconds, the longest aim the table may ask for.
  return SuperAimCountdown::SecondsLeft(kMaxMinutes * 60) > 0;
}
