/*
 * Pins down the random numbers: exact values for the raw generator and a seeded sequence, then the
 * limits and spread of integer and real ranges. Integer ranges leave out their maximum, real
 * ranges include it. The fixed seeds make each run draw the same numbers, so the statistical
 * checks are repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/framework/GameRandom.h"
#include "game/framework/RandomGenerator.h"

TEST(GameRandomTest, GeneratorMatchesTheReferenceSequence) {
  RandomGenerator g;
  g.SetState(1, 2, 3, 4);
  // These are the outputs of xoshiro256** from state 1, 2, 3, 4. The first comes from the second
  // word: 2 × 5 = 10, rotated left by 7 is 1280, times 9 is 11520.
  EXPECT_EQ(g.NextU64(), 11520u);
  EXPECT_EQ(g.NextU64(), 0u);
  EXPECT_EQ(g.NextU64(), 1509978240u);
  EXPECT_EQ(g.NextU64(), 1215971899390074240u);
  uint64_t sm = 0;
  EXPECT_EQ(RandomGenerator::SplitMix64(sm), 0xE220A8397B1DCDAFull);
}

TEST(GameRandomTest, SameSeedGivesTheSameKnownDraws) {
  GameRandom::Seed(42);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(GameRandom::Range(0, 100));
  EXPECT_EQ(draws, (std::vector<int>{42, 2, 9, 93, 76, 84, 54, 7}));
  GameRandom::Seed(42);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(GameRandom::Range(0, 100), draws[i]);
}

TEST(GameRandomTest, IntegerRangeExcludesMaxAndReachesEveryValue) {
  RandomGenerator g(7);
  struct Case { int min, max; };
  // The last case spans 4294967295 values, more than an int holds, hence the long long arithmetic
  // below. Its size also excludes it from the check that every value turns up.
  for (Case c : {Case{0, 2}, Case{-3, 4}, Case{5, 6}, Case{-2147483647 - 1, 2147483647}}) {
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
      int v = g.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    if (static_cast<long long>(c.max) - c.min <= 16) {
      EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min);
    }
  }
  // An empty or reversed range gives min.
  EXPECT_EQ(g.Range(3, 3), 3);
  EXPECT_EQ(g.Range(5, 1), 5);
}

TEST(GameRandomTest, RealRangeIncludesBothEnds) {
  // The edges: the lowest step is min, the highest is max exactly, never beyond either.
  struct Case { float min, max; };
  for (Case c : {Case{0, 1}, Case{-1.5f, 2.5f}, Case{0.1f, 0.3f}, Case{-1e6f, 1e-3f}}) {
    EXPECT_EQ(RandomGenerator::MapStep(0, c.min, c.max), c.min);
    EXPECT_EQ(RandomGenerator::MapStep(RandomGenerator::kRealSteps, c.min, c.max), c.max);
    // Rounding could carry a result past max in the steps just below the top, so the last thousand
    // are checked one by one.
    for (uint32_t k = RandomGenerator::kRealSteps - 1000; k < RandomGenerator::kRealSteps; ++k) {
      float v = RandomGenerator::MapStep(k, c.min, c.max);
      ASSERT_LE(v, c.max);
      ASSERT_GE(v, c.min);
    }
  }
  // Many draws stay inside and spread over the whole range.
  RandomGenerator g(11);
  float lo = 10, hi = -10;
  for (int i = 0; i < 100000; ++i) {
    float v = g.Range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float u = g.Value();
    ASSERT_GE(u, 0.f);
    ASSERT_LE(u, 1.f);
  }
  EXPECT_LT(lo, -1.49f);
  EXPECT_GT(hi, 2.49f);
  EXPECT_EQ(g.Range(2.f, 2.f), 2.f);
}

TEST(GameRandomTest, IntegerDrawsAreRoughlyUniform) {
  RandomGenerator g(3);
  int counts[6] = {};
  const int n = 60000;
  for (int i = 0; i < n; ++i) ++counts[g.Range(0, 6)];
  // Each value is expected 10000 times, give or take 1000. The standard deviation is about 91, so
  // the margin is wide.
  for (int c : counts) EXPECT_NEAR(c, n / 6, n / 60);
}
