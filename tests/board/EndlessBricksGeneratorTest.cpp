/*
 * Draws lives, kinds and whole rows from EndlessBricksGenerator many times over and checks the
 * values and their frequencies. The draws come from the shared GameRandom, so tests seed it to
 * make their counts repeatable. A row's step sets its lives: step s works with x = s + 1, which
 * gives a base life and a rare, higher band. A row takes its kinds from four weighted tables, is
 * cut to the board's width with its special brick kept, and then gets its columns and its y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "game/board/bricks/BrickCatalogue.h"
#include "game/board/endless/EndlessBricksGenerator.h"
#include "game/framework/EnumInfo.h"
#include "game/board/level/TriangleTileInfo.h"
#include "game/framework/GameRandom.h"

namespace {

LevelData EndlessLevel(int width = 11, int height = 14) {
  LevelData level;
  level.width = width;
  level.height = height;
  return level;
}

// Both ends are included; lo above hi gives an empty set.
std::set<int> Span(int lo, int hi) {
  std::set<int> s;
  for (int v = lo; v <= hi; ++v) s.insert(v);
  return s;
}

std::set<int> Union(std::set<int> a, const std::set<int>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Calls draw exactly the given number of times and keeps each value once. Compared with an
// expected set, the result shows that no other value came up and that none is missing, provided
// there are enough draws for the rarest one.
template <class Draw>
std::set<int> Values(int draws, Draw draw) {
  std::set<int> seen;
  for (int i = 0; i < draws; ++i) seen.insert(draw());
  return seen;
}

bool IsIn(const EndlessBricksGenerator::TypesDic& dic, int type) {
  return dic.contains(static_cast<BrickType>(type));
}

EndlessBricksGenerator RawGenerator() { return EndlessBricksGenerator{}; }

const TriangleTileInfo* TriangleInfo(const BrickData& b) {
  return dynamic_cast<const TriangleTileInfo*>(b.interfaceEntity.get());
}

// ---------------------------------------------------------------- lives

TEST(EndlessLifeTest, BaseLifeRoundsTheExactValueHalfToEven) {
  struct Case {
    int x, b;
  };
  // 5.525 -> 6, 57.5 -> 58, 507.5 -> 508, 697.5 -> 698: a float product or truncation misses these.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 6}, {10, 11}, {50, 58}, {100, 120}, {350, 508}, {450, 698}};
  for (const auto& c : cases) EXPECT_EQ(EndlessBricksGenerator::BaseLife(c.x), c.b) << "x = " << c.x;

  // Drawn lives go through the same rule.
  const float halves[] = {0.5f, 1.5f, 2.5f, 10.5f, 11.5f};
  // 0.5, 2.5 and 10.5 go down to the even neighbour, 1.5 and 11.5 go up to it; rounding half up
  // would give 1, 3 and 11 for the first three.
  const int even[] = {0, 2, 2, 10, 12};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(eng::mathf::RoundToInt(halves[i]), even[i]) << halves[i];
}

TEST(EndlessLifeTest, CommonLivesAtSeveralSteps) {
  struct Case {
    int step;
    std::set<int> usual;  // the 95 % draw around BaseLife
    std::set<int> rare;   // the 5 % draw in [1.5 x, 2 x]
  };
  // Each usual band is the base life plus or minus 5 %, rounded: step 9 has x = 10 and b = 11, so
  // 10.45 to 11.55 gives 10, 11 and 12. The rare band is taken from x, not from b: 15 to 20.
  const Case cases[] = {
      {0, {1}, {2}},                        // b = 1; a rare 1.5 rounds to 2
      {4, {6}, Span(8, 10)},                // b = 6 from 5.525; [7.5, 10]
      {9, Span(10, 12), Span(15, 20)},      // b = 11: [10.45, 11.55]
      {49, Span(55, 61), Span(75, 100)},    // b = 58: [55.1, 60.9]
      {99, Span(114, 126), Span(150, 200)}, // b = 120
  };
  for (const auto& c : cases) {
    GameRandom::Seed(1000 + c.step);
    int rareCount = 0;
    const int draws = 40000;
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) {
      int life = EndlessBricksGenerator::RandomLifeForCommon(c.step);
      seen.insert(life);
      // The two bands do not overlap in these cases, so a value from the rare one proves a rare
      // draw. 40000 draws give about 2000 of them.
      if (c.rare.count(life) && !c.usual.count(life)) ++rareCount;
    }
    EXPECT_EQ(seen, Union(c.usual, c.rare)) << "step " << c.step;
    if (c.step > 0) {
      EXPECT_NEAR(rareCount / double(draws), 0.05, 0.006) << "step " << c.step;
    }
  }
}

TEST(EndlessLifeTest, LargeStepsStayInTheirBands) {
  GameRandom::Seed(5);
  for (int i = 0; i < 5000; ++i) {
    // 698 less 5 % is 663.1 and plus 5 % is 732.9, while the rare band runs from 675 to 900. They
    // overlap from 675 to 733, so a life no longer tells which draw made it and only the range is
    // checked.
    int life = EndlessBricksGenerator::RandomLifeForCommon(449);  // x = 450, b = 698
    EXPECT_TRUE((life >= 663 && life <= 733) || (life >= 675 && life <= 900)) << life;
  }
  // A negative step (never produced by the board) still gives a playable brick.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(EndlessBricksGenerator::RandomLifeForCommon(-5), 1);
}

TEST(EndlessLifeTest, CoinMonstersGetHalfAndBallPickupsOneOrTwo) {
  GameRandom::Seed(11);
  // Half of 1 is 0 in integer division, so a coin monster at step 0 needs a floor of 1; half of
  // the rare 2 is 1 as well.
  EXPECT_EQ(Values(5000, [] { return EndlessBricksGenerator::RandomLifeForCoin(0); }), std::set<int>{1});
  // Half of {10..12} and {15..20}, integer division.
  EXPECT_EQ(Values(20000, [] { return EndlessBricksGenerator::RandomLifeForCoin(9); }), Span(5, 10));
  // The same range through RandomLife, which picks the rule by kind: 10 to 12 halves to 5 or 6, 15
  // to 20 to 7 up to 10.
  EXPECT_EQ(Values(20000, [] { return EndlessBricksGenerator::RandomLife(BrickType::CoinMonster, 9); }),
            Span(5, 10));

  int twos = 0;
  for (int i = 0; i < 20000; ++i) {
    int life = EndlessBricksGenerator::RandomLife(BrickType::AddBall, 99);  // the step does not matter
    ASSERT_TRUE(life == 1 || life == 2) << life;
    twos += life == 2;
  }
  EXPECT_NEAR(twos / 20000.0, 0.10, 0.01);

  // Every other kind takes the common life.
  for (BrickType t : {BrickType::Triangle, BrickType::HorLaser, BrickType::BombMonster, BrickType::ShieldMonster})
    EXPECT_EQ(Values(20000, [t] { return EndlessBricksGenerator::RandomLife(t, 9); }),
              Union(Span(10, 12), Span(15, 20)))
        << static_cast<int>(t);
}

// ---------------------------------------------------------------- weighted choice

TEST(EndlessChoiceTest, KindsComeUpByTheirWeights) {
  EndlessBricksGenerator gen;
  GameRandom::Seed(3);
  std::map<BrickType, int> counts;
  const int draws = 85000;  // the special table weighs 85 in all
  for (int i = 0; i < draws; ++i) ++counts[EndlessBricksGenerator::RandomBrickType(gen.propsTypesDic)];
  // Must come before the loop: counts[type] there adds a missing kind with 0, which would hide
  // that it was never drawn.
  EXPECT_EQ(counts.size(), gen.propsTypesDic.size());
  // 1000 draws per unit of weight are expected, and the margin grows with the weight: a weight of
  // 10 gives 10000, plus or minus 310.
  for (const auto& [type, weight] : gen.propsTypesDic)
    EXPECT_NEAR(counts[type], weight * 1000.0, 60 + weight * 25.0) << static_cast<int>(type);
}

TEST(EndlessChoiceTest, ZeroWeightsAndEmptyTables) {
  EndlessBricksGenerator::TypesDic dic;
  EXPECT_EQ(EndlessBricksGenerator::RandomBrickType(dic), BrickType::None);
  dic[BrickType::Iron] = 0;
  dic[BrickType::Nail] = 0;
  EXPECT_EQ(EndlessBricksGenerator::RandomBrickType(dic), BrickType::Iron);  // nothing exceeds r: the first
  // Big1 now carries the whole weight, so each draw falls on it and the three kinds with weight 0
  // cannot come up.
  dic[BrickType::Big1] = 3;
  dic[BrickType::Bomb] = 0;
  GameRandom::Seed(4);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(EndlessBricksGenerator::RandomBrickType(dic), BrickType::Big1);
}

// ---------------------------------------------------------------- rows

TEST(EndlessRowTest, RowsHoldTheGeneratedKindsInDistinctColumns) {
  EndlessBricksGenerator gen = RawGenerator();
  const LevelData level = EndlessLevel();
  const EndlessBoardState board{8, 14};  // the next row is step 9 and sits at key 22
  GameRandom::Seed(21);

  const std::set<int> commonLives = Union(Span(10, 12), Span(15, 20));
  std::set<int> kinds, orientations;
  std::vector<int> columnUse(11, 0);
  int withBall = 0, withCoin = 0, specialFirst = 0;
  const int rows = 3000;
  for (int r = 0; r < rows; ++r) {
    auto row = gen.NewRandomBricksData(level, 0, board);
    // The smallest row is 3 common bricks and the special; the largest is 7 common, the special, a
    // ball and a coin, 10 in all for 11 columns.
    ASSERT_GE(row.size(), 4u);
    ASSERT_LE(row.size(), 10u);  // always at least one empty column
    int common = 0, ball = 0, special = 0, coin = 0, lastX = -1;
    for (const BrickData& b : row) {
      kinds.insert(b.type);
      EXPECT_GT(b.x, lastX);  // columns walked left to right, each used once
      lastX = b.x;
      ASSERT_LT(b.x, 11);
      ++columnUse[b.x];
      EXPECT_EQ(b.y, 22);
      EXPECT_EQ(b.brickColor, BrickColor::None);
      EXPECT_FALSE(b.HasMoreSpace());
      EXPECT_FALSE(b.hasSubBrick());
      if (b.Type() == BrickType::Triangle) {
        const TriangleTileInfo* info = TriangleInfo(b);
        ASSERT_NE(info, nullptr);
        orientations.insert(static_cast<int>(info->triangleType));
        EXPECT_EQ(b.PrefabAsset(), "Triangle");
      } else {
        EXPECT_EQ(b.interfaceEntity, nullptr) << b.BasicString();
      }
      // The table a kind stands in decides which lives it may have, so the four are tried in turn;
      // a kind found in none is a failure.
      if (IsIn(gen.commonTypesDic, b.type)) {
        ++common;
        EXPECT_TRUE(commonLives.count(b.life)) << b.life;
      } else if (IsIn(gen.addBallTypesDic, b.type)) {
        ++ball;
        EXPECT_TRUE(b.life == 1 || b.life == 2);
      } else if (IsIn(gen.propsTypesDic, b.type)) {
        ++special;
        EXPECT_TRUE(commonLives.count(b.life)) << b.life;
      } else if (IsIn(gen.rewardsTypesDic, b.type)) {
        ++coin;
        EXPECT_TRUE(b.life >= 5 && b.life <= 10) << b.life;
      } else {
        ADD_FAILURE() << "kind " << b.type << " is in no table";
      }
    }
    EXPECT_GE(common, 3);
    EXPECT_LE(common, 7);
    EXPECT_EQ(special, 1);
    // Counts rows whose leftmost brick is the special. After a fair shuffle the chance is 1 in the
    // row's length, from 1/10 to 1/4, so the share should exceed 0.08; a special placed last would
    // give 0.
    specialFirst += IsIn(gen.propsTypesDic, row.front().type);
    EXPECT_LE(ball, 1);
    EXPECT_LE(coin, 1);
    withBall += ball;
    withCoin += coin;
  }
  EXPECT_EQ(kinds.size(), 18u);  // every kind of the four tables turns up
  EXPECT_EQ(orientations.size(), 4u);
  EXPECT_NEAR(withBall / double(rows), 0.90, 0.02);
  EXPECT_NEAR(withCoin / double(rows), 0.10, 0.02);
  // The kinds are shuffled before they get their columns: the special is not always right of the rest.
  EXPECT_GT(specialFirst / double(rows), 0.08);
  // The columns are drawn, not filled from the left: each is used about as often as any other.
  for (int x = 0; x < 11; ++x) EXPECT_NEAR(columnUse[x] / double(rows), 0.61, 0.06) << "column " << x;
}

TEST(EndlessRowTest, OpeningRowUsesStepZeroWhateverTheBoardDid) {
  EndlessBricksGenerator gen = RawGenerator();
  // Must be ignored: an init y of 13 marks an opening row, which takes that y and step 0. Reading
  // this board would give y 54 and far higher lives.
  gen.boardState = [] { return EndlessBoardState{40, 14}; };  // left over from an earlier game
  GameRandom::Seed(22);
  for (int r = 0; r < 500; ++r) {
    for (const BrickData& b : gen.NewRandomBricksData(EndlessLevel(), 13)) {
      EXPECT_EQ(b.y, 13);
      if (b.Type() == BrickType::CoinMonster) {
        EXPECT_EQ(b.life, 1);
      } else {
        EXPECT_TRUE(b.life == 1 || b.life == 2) << b.BasicString() << " " << b.life;
      }
    }
  }
}

TEST(EndlessRowTest, RunningRowGoesOnTopOfTheBoard) {
  EndlessBricksGenerator gen = RawGenerator();
  GameRandom::Seed(23);
  // Without a board the row sits on top of a level that never moved: step 1 lives.
  for (const BrickData& b : gen.NewRandomBricksData(EndlessLevel(), 0)) EXPECT_EQ(b.y, 14);
  gen.boardState = [] { return EndlessBoardState{3, 14}; };
  // Neither 0 nor -1 names a row of its own, so both put the bricks at 3 + 14 = 17.
  for (int initY : {0, -1}) {
    auto row = gen.NewRandomBricksData(EndlessLevel(), initY);
    ASSERT_FALSE(row.empty());
    for (const BrickData& b : row) EXPECT_EQ(b.y, 17);
  }
}

TEST(EndlessRowTest, SameSeedSameRows) {
  auto run = [](uint64_t seed) {
    EndlessBricksGenerator gen;
    GameRandom::Seed(seed);
    std::vector<std::vector<int>> out;
    for (int step = 0; step < 30; ++step) {
      std::vector<int> row;
      for (const BrickData& b : gen.NewRandomBricksData(EndlessLevel(), step == 0 ? 13 : 0, {step, 14})) {
        const TriangleTileInfo* info = TriangleInfo(b);
        // The orientation is recorded too, with -1 for other kinds, so that runs differing only in
        // how a triangle is turned do not compare equal.
        row.insert(row.end(), {b.type, b.x, b.y, b.life, info ? static_cast<int>(info->triangleType) : -1});
      }
      out.push_back(row);
    }
    return out;
  };
  EXPECT_EQ(run(77), run(77));
  EXPECT_NE(run(77), run(78));
}

TEST(EndlessRowTest, NarrowBoardsNeverOverflowAndKeepTheirSpecial) {
  EndlessBricksGenerator gen = RawGenerator();
  GameRandom::Seed(24);
  // A row wants 4 to 10 bricks, so these widths force a cut. Width 1 leaves just the special,
  // width 0 leaves nothing, and the negative width below behaves like 0.
  for (int width : {0, 1, 2, 3, 5}) {
    for (int r = 0; r < 500; ++r) {
      auto row = gen.NewRandomBricksData(EndlessLevel(width), 0, {0, 14});
      ASSERT_LE(static_cast<int>(row.size()), width);
      std::set<int> columns;
      int special = 0;
      for (const BrickData& b : row) {
        EXPECT_GE(b.x, 0);
        EXPECT_LT(b.x, width);
        columns.insert(b.x);
        special += IsIn(gen.propsTypesDic, b.type);
      }
      EXPECT_EQ(columns.size(), row.size());
      EXPECT_EQ(special, width > 0 ? 1 : 0) << "width " << width;
    }
  }
  EXPECT_TRUE(gen.NewRandomBricksData(EndlessLevel(-3), 0, {0, 14}).empty());
}

TEST(EndlessRowTest, RemovingExtrasDropsTheSpecialLast) {
  EndlessBricksGenerator gen;
  GameRandom::Seed(25);
  // The list has 5 bricks: keep 1 must leave CrossLaser alone, and keep 6 is more than there are
  // and removes nothing.
  for (int keep : {0, 1, 2, 4, 6}) {
    std::vector<BrickData> list;
    for (BrickType t : {BrickType::Normal, BrickType::WoodBlock, BrickType::AddBall, BrickType::CrossLaser,
                        BrickType::CoinMonster})
      list.emplace_back(static_cast<int>(t));
    gen.RemoveExceptionBricks(list, keep);
    EXPECT_EQ(static_cast<int>(list.size()), std::min(keep, 5));
    if (keep > 0) {
      EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                              [](const BrickData& b) { return b.Type() == BrickType::CrossLaser; }));
    }
  }
}

// ---------------------------------------------------------------- every kind is real

TEST(EndlessRowTest, EveryKindTheRowsCanHoldIsBuiltAsItself) {
  // CanBuild is asked by name, so each kind's enum name has to be one the catalogue knows.
  EndlessBricksGenerator gen;
  for (const auto* dic : {&gen.commonTypesDic, &gen.addBallTypesDic, &gen.propsTypesDic, &gen.rewardsTypesDic})
    for (const auto& [kind, weight] : *dic)
      EXPECT_TRUE(BrickCatalogue::CanBuild(std::string(EnumName(kind)))) << EnumName(kind);
  // And generated rows keep the kinds drawn: every table kind turns up as itself.
  GameRandom::Seed(26);
  std::set<int> seen;
  for (int r = 0; r < 400; ++r)
    for (const BrickData& b : gen.NewRandomBricksData(EndlessLevel(), 0, {r, 14})) seen.insert(b.type);
  for (const auto* dic : {&gen.commonTypesDic, &gen.propsTypesDic})
    for (const auto& [kind, weight] : *dic) EXPECT_TRUE(seen.contains(static_cast<int>(kind))) << EnumName(kind);
}

}  // namespace
