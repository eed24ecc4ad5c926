/*
 * Checks when scheduled tasks run and what cancels them. Each test schedules numbered marks on a
 * host component, advances the engine by frames and compares the log, so both the order and the
 * number of runs are covered. Tasks run only while frames are being processed, and they are tied
 * to the host's life and to its object being active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "game/framework/Timer.h"

using namespace eng;

namespace {
struct Host : Component {};

// Schedules from inside its own Update, the way game code does.
struct SelfScheduler : Component {
  // Must be set before the first frame, since Update writes through it.
  std::vector<int>* log = nullptr;
  bool done = false;
  void Update() override {
    if (done) return;
    done = true;
    Timer::Schedule(0, [this] { log->push_back(1); }, this);
    Timer::ScheduleEndOfFrame([this] { log->push_back(2); }, this);
    log->push_back(0);
  }
};

class TimerTest : public ::testing::Test {
 protected:
  Engine engine;
  // Members are initialised in the order they are declared: the object needs the engine, and the
  // host needs the object.
  GameObject* go = GameObject::Create("host");
  Host* host = go->AddComponent<Host>();
  std::vector<int> log;
  Timer::Task Mark(int m) {
    return [this, m] { log.push_back(m); };
  }
};
}  // namespace

TEST_F(TimerTest, NeverRunsInsideTheSchedulingCall) {
  Timer::Schedule(0, Mark(1), host);
  Timer::ScheduleRealtime(0, Mark(2), host);
  Timer::ScheduleEndOfFrame(Mark(3), host);
  EXPECT_TRUE(log.empty());
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
  engine.RunFrames(3);
  EXPECT_EQ(log.size(), 3u);  // each runs once
}

TEST_F(TimerTest, FromAnUpdateZeroDelayWaitsForTheNextFrameEndOfFrameRunsThisFrame) {
  auto* s = GameObject::Create()->AddComponent<SelfScheduler>();
  s->log = &log;
  engine.Frame(1 / 60.f);
  // Update logs 0, the end-of-frame task follows in the same frame, and the zero-delay task waits
  // for the next one.
  EXPECT_EQ(log, (std::vector<int>{0, 2}));
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<int>{0, 2, 1}));
}

TEST_F(TimerTest, ScaledDelaysFreezeAtTimeScaleZeroRealTimeOnesDoNot) {
  Timer::Schedule(0.5f, Mark(1), host);
  Timer::ScheduleRealtime(0.5f, Mark(2), host);
  Time::SetTimeScale(0);
  engine.RunFrames(120);
  EXPECT_EQ(log, (std::vector<int>{2}));
  Time::SetTimeScale(1);
  // Frozen frames add nothing to the scaled delay. Half a second at 60 frames a second is 30
  // frames, so 29 are too few and two more leave one spare for rounding.
  engine.RunFrames(29);
  EXPECT_EQ(log, (std::vector<int>{2}));
  engine.RunFrames(2);
  EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST_F(TimerTest, HostGoingAwayDropsTasksDisablingTheComponentDoesNot) {
  Timer::Schedule(0.1f, Mark(1), host);
  host->SetEnabled(false);
  engine.RunFrames(10);
  EXPECT_EQ(log, (std::vector<int>{1}));
  host->SetEnabled(true);

  Timer::Schedule(0.1f, Mark(2), host);
  Timer::ScheduleRealtime(0.1f, Mark(3), host);
  Timer::ScheduleEndOfFrame(Mark(4), host);
  // Switched off and on again with no frame between: the tasks must be dropped at the moment of
  // deactivation, not by a check when they fall due.
  go->SetActive(false);
  go->SetActive(true);
  engine.RunFrames(10);
  EXPECT_EQ(log, (std::vector<int>{1}));

  // Deactivating a parent counts as deactivating the host.
  GameObject* parent = GameObject::Create("parent");
  go->transform()->SetParent(parent->transform());
  Timer::Schedule(0.1f, Mark(5), host);
  parent->SetActive(false);
  parent->SetActive(true);
  engine.RunFrames(10);
  EXPECT_EQ(log, (std::vector<int>{1}));

  Timer::Schedule(0.1f, Mark(6), host);
  // The object stays alive and active, so this shows that the task follows the component as well.
  Destroy(host);  // the component alone
  engine.RunFrames(10);
  EXPECT_EQ(log, (std::vector<int>{1}));

  auto* other = go->AddComponent<Host>();
  Timer::ScheduleRealtime(0.1f, Mark(7), other);
  Destroy(go);
  engine.RunFrames(10);
  EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST_F(TimerTest, MissingOrInactiveHostSchedulesNothing) {
  EXPECT_FALSE(Timer::Schedule(0, Mark(1), nullptr).running());
  go->SetActive(false);
  EXPECT_FALSE(Timer::Schedule(0, Mark(1), host).running());
  // Reactivating the host must not bring back a task that was refused while it was inactive.
  go->SetActive(true);
  engine.RunFrames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerTest, TasksMayScheduleTasks) {
  Timer::Schedule(0, [this] {
    log.push_back(1);
    // A zero delay requested from within a task waits for the next frame, so a task that
    // reschedules itself cannot trap the engine in one frame.
    Timer::Schedule(0, Mark(2), host);
  }, host);
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<int>{1}));
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

// A window waits for input only when nothing is due: a pending task keeps frames coming until it runs.
TEST_F(TimerTest, APendingTaskKeepsTheEngineAskingForFrames) {
  // A new engine may still want frames for its own reasons, so it is left to settle first;
  // otherwise the check after scheduling would prove nothing.
  engine.RunUntil([this] { return !engine.NeedsFrame(); }, 10);
  ASSERT_FALSE(engine.NeedsFrame());
  Timer::Schedule(1.0f, Mark(1), host);
  EXPECT_TRUE(engine.NeedsFrame());
  int frames = 0;
  // The cap ends the loop even if the engine never stops asking.
  while (engine.NeedsFrame() && frames < 1000) {
    engine.Frame(1 / 60.f);
    ++frames;
  }
  EXPECT_EQ(log, (std::vector<int>{1}));
  EXPECT_GE(frames, 60);
  // One second is 60 frames; the upper bound allows one more for rounding, plus the frames the
  // engine takes to settle.
  EXPECT_LE(frames, 60 + 1 + Engine::kSettleFrames);
}
