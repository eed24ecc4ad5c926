#pragma once
#include "game/cannon/BallBase.h"

// A ball that puts the single-cell bricks it hits to sleep for a turn (they skip the next step
// down). It keeps its own look: the volley's colour only decides what it damages.
class SleepBall : public BallBase {
 public:
  static constexpr int kSleepTurns = 1;
  std::optional<InjureResult> AttackToTarget(IInjured* target) override;
};
