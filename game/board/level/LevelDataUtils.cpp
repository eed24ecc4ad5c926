#include "game/board/level/LevelDataUtils.h"

bool LevelDataUtils::IsGoal(BrickType t) {
  switch (t) {
    case BrickType::Normal:
    case BrickType::BombMonster:
    case BrickType::CoinMonster:
    case BrickType::ShieldMonster:
    case BrickType::Ghost:
    case BrickType::ThrowBombMonster:
    case BrickType::MinersMonster:
    case BrickType::JumpMonster:
      return true;
    default:
      return false;
  }
}

void LevelDataUtils::GenerationGoals(LevelData& levelData) {
  levelData.levelGoals = GenerationGoals(TranslateGoalTypeToDict(levelData.bricks));
}

LevelDataUtils::GoalCounts LevelDataUtils::TranslateGoalTypeToDict(const std::vector<BrickData>& bricks) {
  GoalCounts counts;
  for (const auto& b : bricks) TranslateGoal(b, counts);
  return counts;
}

std::vector<Goal> LevelDataUtils::GenerationGoals(const GoalCounts& counts) {
  std::vector<Goal> goals;
  goals.reserve(counts.size());
  for (const auto& [type, n] : counts) goals.push_back(Goal{type, n, 0});
  return goals;
}

void LevelDataUtils::TranslateGoal(const BrickData& brickData, GoalCounts& counts) {
  for (const BrickData* b = &brickData; b; b = b->subBrick.get())
    if (IsGoal(b->type)) ++counts[b->Type()];
}

namespace {
void RepairZombie(BrickData& b) {
  if (!LevelDataUtils::IsGoal(b.type)) return;
  if (b.brickColor == BrickColor::None) b.brickColor = BrickColor::Green;
  if (b.life <= 0) b.life = 10;
}
}  // namespace

void LevelDataUtils::CheckZombiesBrickConfig(LevelData& levelData) {
  for (auto& b : levelData.bricks) {
    RepairZombie(b);
    if (b.subBrick) RepairZombie(*b.subBrick);
  }
}

LevelDataUtils::BoardView LevelDataUtils::TransToDictionary(const std::vector<BrickData>& bricks) {
  BoardView view;
  for (const auto& b : bricks) view[b.y][b.x] = &b;
  return view;
}

void LevelDataUtils::PrepareForPlay(LevelData& levelData, LevelType levelType) {
  levelData.levelType = levelType;
  GenerationGoals(levelData);
  CheckZombiesBrickConfig(levelData);
}
