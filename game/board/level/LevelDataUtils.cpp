/*
 * Derives a level's goals and their colours from its bricks and fills in what zombies lack before
 * play. PrepareForPlay runs the sequence: it sets the level type, replaces the goals by a fresh
 * count, then repairs the zombies. The GoalColors overload without a kind reads levelGoals, so the
 * goals must be in place first.
 */
#include "game/board/level/LevelDataUtils.h"

#include <algorithm>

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

// A kind that is no goal is skipped, but the walk goes on below it: an iron brick hiding a Ghost
// still adds one Ghost.
void LevelDataUtils::TranslateGoal(const BrickData& brickData, GoalCounts& counts) {
  for (const BrickData* b = &brickData; b; b = b->subBrick.get())
    if (IsGoal(b->type)) ++counts[b->Type()];
}

std::vector<BrickColor> LevelDataUtils::GoalColors(const LevelData& levelData, BrickType kind) {
  std::vector<BrickColor> colors;
  for (const auto& entry : levelData.bricks)
    for (const BrickData* b = &entry; b; b = b->subBrick.get()) {
      if (!IsGoal(b->type) || b->Type() != kind) continue;
      // The same default as RepairZombie, so the colours come out alike before and after the
      // repair.
      const BrickColor c = b->brickColor == BrickColor::None ? BrickColor::Green : b->brickColor;
      if (std::find(colors.begin(), colors.end(), c) == colors.end()) colors.push_back(c);
    }
  std::sort(colors.begin(), colors.end());
  return colors;
}

std::vector<std::vector<BrickColor>> LevelDataUtils::GoalColors(const LevelData& levelData) {
  std::vector<std::vector<BrickColor>> colors;
  colors.reserve(levelData.levelGoals.size());
  for (const Goal& g : levelData.levelGoals) colors.push_back(GoalColors(levelData, g.type));
  return colors;
}

namespace {
void RepairZombie(BrickData& b) {
  if (!LevelDataUtils::IsGoal(b.type)) return;
  if (b.brickColor == BrickColor::None) b.brickColor = BrickColor::Green;
  // Zero and negative life both become 10; a positive life is kept.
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
  // A brick larger than one cell is filed under its own x and y only.
  for (const auto& b : bricks) view[b.y][b.x] = &b;
  return view;
}

void LevelDataUtils::PrepareForPlay(LevelData& levelData, LevelType levelType) {
  levelData.levelType = levelType;
  GenerationGoals(levelData);
  CheckZombiesBrickConfig(levelData);
}
