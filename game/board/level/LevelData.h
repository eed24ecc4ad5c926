#pragma once
#include <vector>

#include "game/board/level/BrickData.h"
#include "game/board/level/EGameModel.h"
#include "game/board/level/Goal.h"
#include "game/board/level/LevelType.h"

// One designed level as read from its file.
struct LevelData {
  int shootChance = 0;
  int ballNum = 0;  // the cannon starts with max(1, ballNum) plus its extra balls
  int obstacleNum = 0;
  int elementNum = 0;
  int width = 0;   // board columns
  int height = 0;  // rows the level was laid out for (draw order)
  EGameModel gameModel = EGameModel::NorLevel;
  std::vector<BrickData> bricks;
  int challengeHighScore = 0;
  std::vector<Goal> levelGoals;
  std::vector<BrickColor> initBallColors;  // empty: the colour logic chooses
  LevelType levelType = LevelType::None;   // set by the mode runner; the file's value is overwritten
};
