/*
 * Makes one row of random bricks at a time for an endless board. Types are drawn from four
 * weighted tables, trimmed to the row's width and shuffled, then laid into randomly chosen
 * columns. Each brick's life is drawn last, from its type and the number of steps the board has
 * moved, so rows get tougher as play goes on. The caller's initY decides whether the row is part
 * of the opening layout or follows on above a running board.
 */
#include "game/board/endless/EndlessBricksGenerator.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "game/board/level/TriangleTileInfo.h"
#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"

namespace {

BrickData Entry(BrickType type) { return BrickData(static_cast<int>(type)); }

}  // namespace

// Weights count relative to their own table's sum, which need not be 100. The props add up to 85,
// so a horizontal laser comes up 20 times in 85.
EndlessBricksGenerator::EndlessBricksGenerator() {
  commonTypesDic[BrickType::Normal] = 30;
  commonTypesDic[BrickType::WoodBlock] = 35;
  commonTypesDic[BrickType::Triangle] = 15;
  commonTypesDic[BrickType::ShieldMonster] = 15;
  commonTypesDic[BrickType::MinersMonster] = 5;

  addBallTypesDic[BrickType::AddBall] = 100;

  propsTypesDic[BrickType::HorLaser] = 20;
  propsTypesDic[BrickType::VerLaser] = 20;
  propsTypesDic[BrickType::CrossLaser] = 20;
  propsTypesDic[BrickType::BombMonster] = 10;
  propsTypesDic[BrickType::Scattering] = 5;
  propsTypesDic[BrickType::RotatingCannon] = 5;
  propsTypesDic[BrickType::Lightning] = 1;
  propsTypesDic[BrickType::HorFirecracker] = 1;
  propsTypesDic[BrickType::VerFirecracker] = 1;
  propsTypesDic[BrickType::CrossFirecracker] = 1;
  propsTypesDic[BrickType::Aircraft] = 1;

  rewardsTypesDic[BrickType::CoinMonster] = 100;
}

std::vector<BrickData> EndlessBricksGenerator::NewRandomBricksData(const LevelData& levelData, int initY) {
  // With no boardState callback the board is taken as unmoved and showing the level's full height.
  EndlessBoardState board = boardState ? boardState() : EndlessBoardState{0, levelData.height};
  return NewRandomBricksData(levelData, initY, board);
}

std::vector<BrickData> EndlessBricksGenerator::NewRandomBricksData(const LevelData& levelData, int initY,
                                                                   const EndlessBoardState& board) {
  const int width = std::max(0, levelData.width);

  std::vector<BrickData> entries = AddCommonTypeBricks(width);
  CollectionHelper::Add(entries, AddBallTypeBricks(width));
  CollectionHelper::Add(entries, AddPropsTypeBricks(width));
  CollectionHelper::Add(entries, AddRewardsTypeBricks(width));
  // Has to run before columns are drawn: with no more entries than columns, the loop below cannot
  // run out of free ones.
  RemoveExceptionBricks(entries, width);
  // The entries were appended group by group and are laid out from left to right, so without the
  // shuffle common bricks would gather on the left.
  CollectionHelper::Shuffle(entries);

  // The columns drawn out of the full list are the ones that get a brick.
  std::vector<int> freeColumns;
  for (int x = 0; x < width; ++x) freeColumns.push_back(x);
  std::vector<bool> taken(width, false);
  for (size_t i = 0; i < entries.size(); ++i) {
    int idx = GameRandom::Range(0, static_cast<int>(freeColumns.size()));
    taken[freeColumns[idx]] = true;
    freeColumns.erase(freeColumns.begin() + idx);
  }

  // An initY of zero or less means a running board. With 10 rows shown and 4 moved down, the new
  // row gets key 14 and step 5. An initY of 3 gives row 3 at step 0, the easiest life.
  const bool running = initY <= 0;
  const int step = running ? board.moveDownStep + 1 : 0;
  const int row = running ? board.verCellNum + board.moveDownStep : initY;

  std::vector<BrickData> rowBricks;
  rowBricks.reserve(entries.size());
  size_t next = 0;
  for (int x = 0; x < width && next < entries.size(); ++x) {
    if (!taken[x]) continue;
    // Entries are used up in list order, one for each taken column, so `next` moves on only here.
    BrickData entry = std::move(entries[next++]);
    entry.life = RandomLife(entry.Type(), step);
    entry.x = x;
    entry.y = row;
    if (entry.Type() == BrickType::Triangle) AddTriangleInfo(entry);
    rowBricks.push_back(std::move(entry));
  }
  return rowBricks;
}

// The cast drops the fraction. A width of 7 draws between 2.1 and 4.55, so 2 to 4 bricks; a width
// of 1 gives none.
std::vector<BrickData> EndlessBricksGenerator::AddCommonTypeBricks(int width) {
  const float w = static_cast<float>(std::max(0, width));
  int count = static_cast<int>(GameRandom::Range(0.3f * w, 0.65f * w));
  return AddRandomBricks(commonTypesDic, count);
}

// Nine rows in ten get one extra-ball brick, before any trimming.
std::vector<BrickData> EndlessBricksGenerator::AddBallTypeBricks(int /*width*/) {
  if (GameRandom::Range(0, 100) < 90) return AddRandomBricks(addBallTypesDic, 1);
  return {};
}

std::vector<BrickData> EndlessBricksGenerator::AddPropsTypeBricks(int /*width*/) {
  return AddRandomBricks(propsTypesDic, 1);
}

// One row in ten gets a coin brick, which trimming may still remove.
std::vector<BrickData> EndlessBricksGenerator::AddRewardsTypeBricks(int /*width*/) {
  if (GameRandom::Range(0, 100) < 10) return AddRandomBricks(rewardsTypesDic, 1);
  return {};
}

std::vector<BrickData> EndlessBricksGenerator::AddRandomBricks(const TypesDic& typesDic, int count) {
  std::vector<BrickData> list;
  for (int i = 0; i < count; ++i) list.push_back(Entry(RandomBrickType(typesDic)));
  return list;
}

// Drops random entries until the row fits, sparing props as long as anything else is left. At
// width 1 an extra ball and a prop compete for one cell, and the prop stays. A width of zero or
// less empties the list.
void EndlessBricksGenerator::RemoveExceptionBricks(std::vector<BrickData>& newBricks, int maxWidth) {
  maxWidth = std::max(0, maxWidth);
  while (static_cast<int>(newBricks.size()) > maxWidth) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < newBricks.size(); ++i)
      if (!propsTypesDic.contains(newBricks[i].Type())) candidates.push_back(i);
    // Only props remain, so each of them may go.
    if (candidates.empty()) {
      for (size_t i = 0; i < newBricks.size(); ++i) candidates.push_back(i);
    }
    size_t victim = candidates[GameRandom::Range(0, static_cast<int>(candidates.size()))];
    newBricks.erase(newBricks.begin() + static_cast<std::ptrdiff_t>(victim));
  }
}

// Picks a type with a chance proportional to its weight; an empty table gives None. The draw r
// falls in one type's stretch of the running sum: if the first two weights are 30 and 35, r from 0
// to 29 picks the first and 30 to 64 the second.
BrickType EndlessBricksGenerator::RandomBrickType(const TypesDic& typesRateDic) {
  if (typesRateDic.empty()) return BrickType::None;
  int total = 0;
  for (const auto& [type, weight] : typesRateDic) total += weight;
  int r = GameRandom::Range(0, total);
  int sum = 0;
  for (const auto& [type, weight] : typesRateDic) {
    sum += weight;
    // Strictly greater, because r starts at 0: with >= the first type would gain one extra value.
    if (sum > r) return type;
  }
  return typesRateDic.begin()->first;
}

int EndlessBricksGenerator::RandomLife(BrickType brickType, int step) {
  if (brickType == BrickType::AddBall) return RandomLifeForAddBall(step);
  if (brickType == BrickType::CoinMonster) return RandomLifeForCoin(step);
  return RandomLifeForCommon(step);
}

// Whole-number arithmetic keeps the result exact, with ties going to the even number. For x = 10,
// 11100 / 1000 rounds to 11; for x = 50, 57500 / 1000 is a tie at 57.5 and goes to 58. The 64-bit
// type keeps x * x from overflowing.
int EndlessBricksGenerator::BaseLife(int x) {
  // (0.001 x + 1.1) x = (x^2 + 1100 x) / 1000
  const int64_t n = static_cast<int64_t>(x) * x + 1100LL * x;
  int64_t q = n / 1000, r = n % 1000;
  // C++ division rounds toward zero, so a negative sum leaves a negative remainder. This turns it
  // into a floor division, which the rounding below relies on.
  if (r < 0) {
    r += 1000;
    --q;
  }
  if (r > 500 || (r == 500 && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

// In 95 draws of 100 the life lies within 5% of BaseLife, otherwise between 1.5 and 2 times x. At
// step 9, x is 10: usually 10 to 12, now and then 15 to 20.
int EndlessBricksGenerator::RandomLifeForCommon(int step) {
  const int x = step + 1;
  const int d = GameRandom::Range(0, 100);
  int life;
  if (d > 4) {
    const double b = BaseLife(x);
    life = eng::mathf::RoundToInt(GameRandom::Range(static_cast<float>(0.95 * b), static_cast<float>(1.05 * b)));
  } else {
    life = eng::mathf::RoundToInt(GameRandom::Range(static_cast<float>(1.5 * x), static_cast<float>(2.0 * x)));
  }
  // Raises zero and negative results to 1, so a brick starts with at least one life.
  return life < 2 ? 1 : life;
}

int EndlessBricksGenerator::RandomLifeForAddBall(int /*step*/) { return GameRandom::Range(0, 100) < 90 ? 1 : 2; }

// Half a common brick's life, rounded down: 11 becomes 5. A life of 1 is left alone, as halving it
// would give 0.
int EndlessBricksGenerator::RandomLifeForCoin(int step) {
  int life = RandomLifeForCommon(step);
  return life > 1 ? life / 2 : life;
}

// Draws one of four triangle types with equal chance and stores it both in the entry and in its
// tile info, so the two agree.
void EndlessBricksGenerator::AddTriangleInfo(BrickData& entry) {
  auto info = std::make_unique<TriangleTileInfo>();
  info->triangleType = static_cast<TriangleType>(GameRandom::Range(0, 4));
  entry.triangleType = info->triangleType;
  // The move leaves `info` null, so its type has to be copied out first.
  entry.interfaceEntity = std::move(info);
}
