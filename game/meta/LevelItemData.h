#pragma once
#include "game/flow/GameModeTypes.h"

// One level's result: the best stars earned (0 to 3).
struct LevelItemData {
  int level = 0;
  int star = 0;
  LevelType levelType = LevelType::None;
};
