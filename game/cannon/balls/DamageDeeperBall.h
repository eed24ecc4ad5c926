#pragma once
#include "game/cannon/BallBase.h"

// A ball that hits twice as hard.
class DamageDeeperBall : public BallBase {
 public:
  std::optional<InjureResult> AttackToTarget(IInjured* target) override;
};
