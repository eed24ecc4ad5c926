#pragma once
#include <vector>

#include "game/board/level/BrickData.h"
#include "game/board/level/Goal.h"
#include "game/board/level/LevelData.h"
#include "game/framework/OrderedMap.h"

// Checks and derivations applied to a level after loading.
class LevelDataUtils {
 public:
  using GoalCounts = OrderedMap<BrickType, int>;
  // Row y -> (column x -> entry), rows and columns in the order first met. Points into `bricks`.
  using BoardView = OrderedMap<int, OrderedMap<int, const BrickData*>>;

  // The zombie kinds: the bricks a main level is won by destroying.
  static bool IsGoal(BrickType brickType);
  static bool IsGoal(int code) { return IsGoal(static_cast<BrickType>(code)); }

  static void GenerationGoals(LevelData& levelData);
  static GoalCounts TranslateGoalTypeToDict(const std::vector<BrickData>& bricks);
  static std::vector<Goal> GenerationGoals(const GoalCounts& counts);
  // Counts one entry and its whole chain of sub-entries.
  static void TranslateGoal(const BrickData& brickData, GoalCounts& counts);
  // The colours of the level's bricks of one goal kind (whole chains of sub-entries), each once, in
  // colour order; a zombie without colour counts as the green it is played as.
  static std::vector<BrickColor> GoalColors(const LevelData& levelData, BrickType kind);
  // The same for each of the level's goals, in goal order.
  static std::vector<std::vector<BrickColor>> GoalColors(const LevelData& levelData);
  // A zombie without colour is green, one without life has 10; entries and their direct sub-entry.
  static void CheckZombiesBrickConfig(LevelData& levelData);
  // A later entry for the same cell replaces the earlier one.
  static BoardView TransToDictionary(const std::vector<BrickData>& bricks);
  // What main-mode and guide levels get after loading: level type, goals, zombie repair.
  static void PrepareForPlay(LevelData& levelData, LevelType levelType);
};
