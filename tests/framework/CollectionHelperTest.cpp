/*
 * Pins down the list helpers and the weighted choice where their results are easy to change by
 * accident: the order of ties, repeatability under a seed, and the answer for empty or oversized
 * requests. Sorting is compared with a plain exchange sort written out in the test. Random helpers
 * run after GameRandom is seeded or with a seed of their own, and the checks are on properties of
 * the result rather than on exact draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"
#include "game/framework/ProbabilityHelper.h"

namespace {
// The tag tells items with equal keys apart, which makes the order of ties visible.
struct Keyed {
  int key;
  std::string tag;
  bool operator==(const Keyed&) const = default;
};
std::vector<std::string> Tags(const std::vector<Keyed>& v) {
  std::vector<std::string> out;
  for (auto& k : v) out.push_back(k.tag);
  return out;
}
}  // namespace

TEST(CollectionHelperTest, ExchangeSortOrderDiffersFromStableSort) {
  std::vector<Keyed> items{{2, "2a"}, {2, "2b"}, {1, "1"}};
  auto stable = items;
  std::stable_sort(stable.begin(), stable.end(), [](auto& a, auto& b) { return a.key < b.key; });
  // Position 0 is compared with each later item and swapped when larger: 2a stays against 2b, then
  // changes places with 1, giving 1, 2b, 2a. The swap carries 2a behind its equal, which a stable
  // sort would not do.
  CollectionHelper::mOrderBy(items, [](const Keyed& k) { return k.key; });
  EXPECT_EQ(Tags(items), (std::vector<std::string>{"1", "2b", "2a"}));
  EXPECT_EQ(Tags(stable), (std::vector<std::string>{"1", "2a", "2b"}));

  std::vector<int> plain{3, 1, 2};
  CollectionHelper::mOrderBy(plain, [](int v) { return v; });
  EXPECT_EQ(plain, (std::vector<int>{1, 2, 3}));

  std::vector<Keyed> desc{{1, "1a"}, {1, "1b"}, {2, "2"}};
  CollectionHelper::mOrderByDescending(desc, [](const Keyed& k) { return k.key; });
  EXPECT_EQ(Tags(desc), (std::vector<std::string>{"2", "1b", "1a"}));
}

// The sort reads each key once; its result must stay the plain exchange sort's, ties included.
TEST(CollectionHelperTest, ExchangeSortMatchesTheSwapBySwapSortOnManyTies) {
  // A small generator of its own gives the same lists on every run; the unsigned arithmetic wraps
  // by definition.
  uint32_t seed = 7;
  for (int round = 0; round < 200; ++round) {
    std::vector<Keyed> items;
    // Lengths run from 0 to 22, so empty and single-item lists are covered too.
    const int n = round % 23;
    for (int i = 0; i < n; ++i) {
      seed = seed * 1664525u + 1013904223u;
      // Keys are 0 to 4, so a list of six or more items must hold a tie.
      items.push_back({static_cast<int>((seed >> 16) % 5), std::to_string(i)});
    }
    auto up = items, down = items, refUp = items, refDown = items;
    // Written as i + 1 < size because size() - 1 would wrap to a huge number on an empty list.
    for (size_t i = 0; i + 1 < refUp.size(); ++i)
      for (size_t j = i + 1; j < refUp.size(); ++j) {
        // Strict comparisons leave equal keys where they are; swapping on equality would give
        // another order of ties.
        if (refUp[i].key > refUp[j].key) std::swap(refUp[i], refUp[j]);
        if (refDown[i].key < refDown[j].key) std::swap(refDown[i], refDown[j]);
      }
    int reads = 0;
    CollectionHelper::mOrderBy(up, [&reads](const Keyed& k) { ++reads; return k.key; });
    CollectionHelper::mOrderByDescending(down, [](const Keyed& k) { return k.key; });
    ASSERT_EQ(Tags(up), Tags(refUp)) << round;
    ASSERT_EQ(Tags(down), Tags(refDown)) << round;
    // A list of fewer than two items needs no key at all. For 22 items this means 22 reads, where
    // reading both keys at each of the 231 comparisons would take 462.
    EXPECT_EQ(reads, n < 2 ? 0 : n);
  }
}

TEST(CollectionHelperTest, ShuffleKeepsItemsBeforeStartAndIsReproducible) {
  std::vector<int> base{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (uint64_t seed = 1; seed < 20; ++seed) {
    auto v = base;
    CollectionHelper::Shuffle(v, 2, seed);
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 1);
    auto sorted = v;
    std::sort(sorted.begin(), sorted.end());
    // Equal to base once sorted, so the shuffle neither lost nor doubled an item.
    EXPECT_EQ(sorted, base);
    auto again = base;
    CollectionHelper::Shuffle(again, 2, seed);
    EXPECT_EQ(again, v);
  }
  // Without a seed argument the shuffle follows GameRandom, so seeding that alike gives the same
  // order.
  GameRandom::Seed(5);
  auto a = base;
  CollectionHelper::Shuffle(a);
  GameRandom::Seed(5);
  auto b = base;
  CollectionHelper::Shuffle(b);
  EXPECT_EQ(a, b);
}

TEST(CollectionHelperTest, RandomPicks) {
  GameRandom::Seed(9);
  std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
  for (int i = 0; i < 50; ++i) {
    // Despite its name the call returns a value of the map, not a key.
    int v = CollectionHelper::GetRandomKey(dict);
    EXPECT_TRUE(v == 1 || v == 2);
  }
  std::vector<int> list{4, 4, 5, 6};
  // Draws distinct values: the two 4s count as one, so three picks must be 4, 5 and 6.
  auto items = CollectionHelper::GetRandomItems(list, 3);
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<int>{4, 5, 6}));
  // More than the distinct items: cut to them instead of drawing for ever.
  EXPECT_EQ(CollectionHelper::GetRandomItems(list, 10).size(), 3u);
  // This one counts positions instead of values, so both 4s are kept and the cut is at four.
  EXPECT_EQ(CollectionHelper::GetRandomListItems(list, 10).size(), 4u);

  std::vector<int> seq{1, 2, 3, 4, 5, 6};
  for (int n : {0, 3, 6}) {
    auto picked = CollectionHelper::GetRandomValues(seq, n);
    ASSERT_EQ(static_cast<int>(picked.size()), n);
    EXPECT_TRUE(std::is_sorted(picked.begin(), picked.end()));  // keeps list order
    // The picks are sorted, so equal ones would be neighbours and this finds a repeat.
    EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end());
  }
  EXPECT_THROW(CollectionHelper::GetRandomItem(std::vector<int>{}), std::out_of_range);
}

TEST(CollectionHelperTest, SearchesAndSmallHelpers) {
  std::vector<Keyed> v{{1, "a"}, {3, "b"}, {3, "c"}, {0, "d"}};
  auto key = [](const Keyed& k) { return k.key; };
  // Two items share the largest key, 3; the first of them wins.
  EXPECT_EQ(CollectionHelper::Max(v, key).tag, "b");
  EXPECT_EQ(CollectionHelper::Min(v, key).tag, "d");
  std::function<bool(const Keyed&)> three = [](const Keyed& k) { return k.key == 3; };
  EXPECT_EQ(CollectionHelper::Find(v, three)->tag, "b");
  EXPECT_EQ(CollectionHelper::FindAll(v, three).size(), 2u);
  EXPECT_EQ(CollectionHelper::FindIndex(v, three), 1);
  // An empty predicate is refused with an exception, not treated as matching nothing.
  EXPECT_THROW(CollectionHelper::Find(v, std::function<bool(const Keyed&)>{}), std::invalid_argument);
  std::vector<eng::Vec2> path{{0, 0}, {3, 4}, {3, 0}};
  // 5 for the first leg plus 4 for the second; the way back to the start is not added.
  EXPECT_FLOAT_EQ(CollectionHelper::GetPathLength(path), 9.f);
  std::vector<int> ints{1};
  // The results of these helpers tell whether the list was changed.
  EXPECT_FALSE(CollectionHelper::AddNoContains(ints, 1));
  EXPECT_TRUE(CollectionHelper::AddNoContains(ints, 2));
  EXPECT_TRUE(CollectionHelper::RemoveContains(ints, 1));
  EXPECT_FALSE(CollectionHelper::RemoveContains(ints, 1));
  EXPECT_TRUE(CollectionHelper::OR_Equals(3, 1, 2, 3));
  EXPECT_FALSE(CollectionHelper::OR_Equals(4, 1, 2, 3));
}

namespace {
struct Outcome : Probability {
  int id;
  Outcome(float p, int i) : id(i) { probability = p; }
};
}  // namespace

TEST(ProbabilityHelperTest, WeightedChoice) {
  GameRandom::Seed(1);
  std::vector<Outcome> heavy{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1111, 4}};
  int last = 0;
  const int n = 20000;
  // The comparison adds 1 or 0, so last counts how often the heavy entry was drawn, about 19928
  // times in 20000.
  for (int i = 0; i < n; ++i) last += ProbabilityHelper::GetResultByProbability(heavy)->id == 4;
  EXPECT_NEAR(last / double(n), 1111.0 / 1115.0, 0.005);

  std::vector<Outcome> zeros{{0, 0}, {0, 1}, {0, 2}};
  // With no weight to decide by, the choice falls to the last entry every time.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ProbabilityHelper::GetResultByProbability(zeros)->id, 2);
  std::vector<Outcome*> none;
  EXPECT_EQ(ProbabilityHelper::GetResultByProbability(none), nullptr);
  // The pointers refer into heavy, which must not be resized while they are in use.
  std::vector<Outcome*> ptrs{&heavy[0], &heavy[1]};
  EXPECT_NE(ProbabilityHelper::GetResultByProbability(ptrs), nullptr);
}
