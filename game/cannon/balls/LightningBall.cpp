/*
 * Sends the bolts before the normal attack, so they start from the brick as it stood when hit. A
 * target without a zone gets just the normal attack.
 */
#include "game/cannon/balls/LightningBall.h"

#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/LightningStrike.h"

std::optional<InjureResult> LightningBall::AttackToTarget(IInjured* target) {
  auto* brick = dynamic_cast<BrickBase*>(target);
  if (BrickZone* zone = brick ? brick->zone : nullptr)
    LightningStrike::StrikeAll(brick->transform(), LightningStrike::GetRandomAttackBricks(*zone));
  return BallBase::AttackToTarget(target);
}
