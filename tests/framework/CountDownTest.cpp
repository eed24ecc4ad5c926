#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/framework/CountDownCenter.h"

using namespace eng;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class CountDownTest : public ::testing::Test {
 protected:
  Engine engine;
  CountDownCenter* center = GameObject::Create("centre")->AddComponent<CountDownCenter>();
  std::vector<std::string> log;
  CountDownEvent<int>::Listener Note(const std::string& who) {
    return [this, who](int s) { log.push_back(who + std::to_string(s)); };
  }
  // Seconds of frames, as the window or a headless run would give them.
  void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

TEST_F(CountDownTest, ThreeSecondsReportEachSecondThenTheEndThenZeroAndLeave) {
  center->StartCountDown(3, "k", Note("a"));
  Run(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
  Run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a3", "a2"}));
  // ForceRefresh tells the seconds left now, even when they did not change.
  center->ForceRefresh("k");
  EXPECT_EQ(log.back(), "a2");
  Run(2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a3", "a2", "a2", "a1", "a0"}));
  EXPECT_FALSE(center->Has("k"));
  Run(2.0f);
  EXPECT_EQ(log.size(), 5u);
}

TEST_F(CountDownTest, TheEndCallbackComesBeforeTheLastReport) {
  CountDownTimer t(1, Note("a"));
  t.Advance(1.0);
  t.NotifyObserver([this] { log.push_back("end"); }, false);
  EXPECT_EQ(log, (std::vector<std::string>{"end", "a0"}));
  EXPECT_FALSE(t.Running());
  // A countdown that overran reports 0, not a negative count.
  CountDownTimer late(2, Note("b"));
  late.Advance(50);
  late.NotifyObserver(nullptr, false);
  EXPECT_EQ(log.back(), "b0");
}

TEST_F(CountDownTest, ReplacingStoppingAndListeners) {
  center->StartCountDown(10, "k", Note("old"));
  center->StartCountDown(5, "k", Note("new"));  // the old one is dropped untold
  auto id = center->AddCountDownAction("k", Note("more"));
  ASSERT_TRUE(id.has_value());
  EXPECT_FALSE(center->AddCountDownAction("missing", Note("x")).has_value());
  Run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"new5", "more5"}));
  center->RemoveCountDownAction("k", *id);
  Run(1.0f);
  EXPECT_EQ(log.back(), "new4");
  center->StopCountDown("k");
  Run(2.0f);
  EXPECT_EQ(log.back(), "new4");
  center->ForceRefresh("k");  // gone: nothing to tell
  EXPECT_EQ(log.back(), "new4");
}

TEST_F(CountDownTest, TheDayCountdownRunsToTheNextUtcMidnight) {
  center->JoinOnDayCountDown(Note("a"), 1000);
  ASSERT_NE(center->Find(CountDownCenter::onDayCountDownKey), nullptr);
  EXPECT_EQ(center->Find(CountDownCenter::onDayCountDownKey)->TargetTimestamp(), 85400);
  const int second = center->JoinOnDayCountDown(Note("b"), 50000);  // only joins
  EXPECT_EQ(center->Find(CountDownCenter::onDayCountDownKey)->TargetTimestamp(), 85400);
  Run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a85400", "b85400"}));
  center->ExitOnDayCountDown(second);
  Run(1.0f);
  EXPECT_EQ(log.back(), "a85399");
  // A stamp before the epoch still gives a length within one day.
  center->StopCountDown(CountDownCenter::onDayCountDownKey);
  center->JoinOnDayCountDown(Note("c"), -1);
  EXPECT_EQ(center->Find(CountDownCenter::onDayCountDownKey)->TargetTimestamp(), 1);
}
}  // namespace
