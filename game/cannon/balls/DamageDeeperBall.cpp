/*
 * Skips the base attack and hits the target directly: an ATK of 3 passes 6 to MakeDamage.
 */
#include "game/cannon/balls/DamageDeeperBall.h"

std::optional<InjureResult> DamageDeeperBall::AttackToTarget(IInjured* target) {
  return target->Injured(MakeDamage(2 * ATK));
}
