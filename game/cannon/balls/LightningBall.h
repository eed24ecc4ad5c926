#pragma once
#include "game/cannon/BallBase.h"

// A ball whose hit on a brick also strikes a few bricks of the board for one point each, whatever
// their colour, with a bolt from the brick it hit to each of them.
class LightningBall : public BallBase {
 public:
  std::optional<InjureResult> AttackToTarget(IInjured* target) override;
};
