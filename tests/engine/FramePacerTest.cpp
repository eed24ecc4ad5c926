#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

using namespace eng;

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Each row: the times frames are presented at, and the waits expected after each.
struct Case {
  const char* name;
  std::vector<double> presented;
  std::vector<double> waits;
};

TEST(FramePacerTest, KeepsFrameStartsOnAGridAndNeverCatchesUp) {
  const double p = kPeriod;
  const std::vector<Case> cases = {
      // Quick frames (4 ms of work) wait out the rest of each period; starts stay p apart.
      {"quick frames", {0.004, p + 0.004 + 0.004, 2 * p + 0.004 + 0.004}, {p, p - 0.004, p - 0.004}},
      // A wait that overslept by 1 ms is taken from the next one, so the rate does not drift.
      {"oversleep", {0.0, p + 0.001, 2 * p + 0.0005}, {p, p - 0.001, p - 0.0005}},
      // Half a period late: no wait, the grid stays.
      {"a little late", {0.0, p + p * 0.5, 2 * p + 0.001}, {p, p * 0.5, p - 0.001}},
      // Far behind (a long frame): a new grid from now instead of a burst of frames.
      {"far behind", {0.0, 0.5, 0.5 + p + 0.002}, {p, p, p - 0.002}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FramePacer pacer(p);
    for (size_t i = 0; i < c.presented.size(); ++i) {
      EXPECT_NEAR(pacer.DelayAfterFrame(c.presented[i]), c.waits[i], 1e-9) << "frame " << i;
    }
  }
}

TEST(FramePacerTest, HoldsTheRateOverManyFramesAndRestartsAfterAnIdleWait) {
  FramePacer pacer(kPeriod);
  double now = 0;
  for (int i = 0; i < 600; ++i) {
    now += 0.003;                        // work
    now += pacer.DelayAfterFrame(now);   // wait
    now += i % 3 == 0 ? 0.0008 : 0.0;    // the sleep overshoots now and then
  }
  EXPECT_NEAR(now, 600 * kPeriod, kPeriod) << "60 frames a second, not less";
  pacer.Restart();
  EXPECT_NEAR(pacer.DelayAfterFrame(now + 30.0), kPeriod, 1e-9) << "after a long wait: one period, no catching up";
}

}  // namespace
