/*
 * Drives score updaters through a real engine and checks which values they report, how large each
 * step is and how they end. RollOf builds the engine and host, runs frames and collects both
 * callbacks in a Roll, which the first test compares with exact sequences. The other tests need no
 * frames: they call StepFor and Complete directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "game/framework/Timer.h"

using namespace eng;

namespace {
struct Host : Component {};

struct Roll {
  std::vector<int> progress;
  // A list rather than a single value, so that a second completion call would show up.
  std::vector<int> done;
};

// Rolls from `from` to `to` on a host in frames of 1/60 s until it completes (or 10 s pass).
Roll RollOf(int from, int to) {
  Engine engine;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  Roll r;
  auto u = Timer::ScheduleScoreUpdater(
      from, to, [&r](int v) { r.progress.push_back(v); }, [&r](int v) { r.done.push_back(v); }, host);
  for (int i = 0; i < 600 && !u->IsCompleted(); ++i) engine.RunFrames(1, 1.0f / 60.0f);
  return r;
}
}  // namespace

TEST(ScoreUpdaterTest, RollsInStepsBySizeAndCompletesOnce) {
  Roll thousand = RollOf(0, 1000);
  // The step is chosen again from what is left: 1000 gives 330, then 670 gives 30 a time up to
  // 990, and the last 10 is taken whole. That makes 1 + 22 + 1 = 24 calls.
  ASSERT_EQ(thousand.progress.size(), 24u);
  EXPECT_EQ(thousand.progress[0], 330);
  EXPECT_EQ(thousand.progress[1], 360);
  EXPECT_EQ(thousand.progress[22], 990);
  EXPECT_EQ(thousand.progress[23], 1000);
  EXPECT_EQ(thousand.done, std::vector<int>{1000});
  EXPECT_EQ(RollOf(0, 100).progress, (std::vector<int>{30, 60, 90, 100}));
  // Nothing to roll: no progress, completion on the first update.
  for (auto [from, to] : {std::pair{5, 5}, std::pair{10, 0}}) {
    Roll r = RollOf(from, to);
    EXPECT_TRUE(r.progress.empty()) << from << "->" << to;
    EXPECT_EQ(r.done, std::vector<int>{to}) << from << "->" << to;
  }
}

// Below 30 the step is the whole remainder, so a roll lands on its target without overshooting.
TEST(ScoreUpdaterTest, StepSizesByWhatIsLeft) {
  struct Case {
    int diff, step;
  } cases[] = {{1, 1},         {29, 29},       {30, 30},           {999, 30},          {1000, 330},
               {9999, 330},    {10000, 3330},  {999999, 33330},    {1000000, 333330},  {1000001, 33330},
               {10000000, 333330}, {2147483647, 33333330}};
  for (const Case& c : cases) EXPECT_EQ(ScoreUpdater::StepFor(c.diff), c.step) << c.diff;
}

TEST(ScoreUpdaterTest, CompleteStopsWithOrWithoutTheCompletion) {
  std::vector<int> done;
  ScoreUpdater quiet(0, 50, nullptr, [&done](int v) { done.push_back(v); });
  quiet.Complete(false);
  EXPECT_TRUE(quiet.IsCompleted());
  quiet.Complete(true);  // already over
  EXPECT_TRUE(done.empty());
  ScoreUpdater told(0, 50, nullptr, [&done](int v) { done.push_back(v); });
  told.Complete(true);
  EXPECT_EQ(done, std::vector<int>{50});
}
