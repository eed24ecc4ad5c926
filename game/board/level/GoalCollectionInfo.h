#pragma once
#include "game/board/level/BrickType.h"

// Value of GoalCollection: +1 when a goal brick dies, -1 when a zombie is summoned.
struct GoalCollectionInfo {
  BrickType brickType = BrickType::None;
  int count = 0;
};
