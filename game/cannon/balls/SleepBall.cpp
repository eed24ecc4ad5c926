/*
 * Adds the sleep before the base attack, whose result is returned either way; targets that fail
 * the brick checks are only attacked.
 */
#include "game/cannon/balls/SleepBall.h"

#include <memory>

#include "game/board/BrickBase.h"
#include "game/board/SleepAction.h"

std::optional<InjureResult> SleepBall::AttackToTarget(IInjured* target) {
  auto* brick = dynamic_cast<BrickBase*>(target);
  if (brick && brick->CanBeAttack() && !brick->HasModeSpace())
    brick->AppendStateAction(std::make_unique<SleepAction>(brick, kSleepTurns));
  return BallBase::AttackToTarget(target);
}
