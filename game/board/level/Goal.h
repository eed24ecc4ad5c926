#pragma once
#include <string>

#include "game/board/level/BrickType.h"

// One level goal: destroy targetNum bricks of a kind.
struct Goal {
  bool IsFinish() const { return targetProgress >= targetNum; }
  // Negative counts add work (a summoned zombie); progress never passes the target.
  void UpdateProgress(int count);
  std::string ToString() const;

  BrickType type = BrickType::None;
  int targetNum = 0;
  int targetProgress = 0;
};
