/*
 * Pins down when coroutines started on a component run, pause and end. Each routine writes marks
 * into a vector owned by the test, so the log's contents show which steps ran and in what order.
 * StartRoutine runs the body up to its first wait, and engine frames then resume it until it
 * finishes or its GameObject is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace eng;

namespace {

struct Host : Component {};

// Logs mark * 10 before the wait and mark after it, so 70 without 7 means started but still
// suspended.
Routine WaitThen(float seconds, std::vector<int>* log, int mark) {
  log->push_back(mark * 10);
  co_await WaitSeconds{seconds};
  log->push_back(mark);
}

Routine RealThen(float seconds, std::vector<int>* log, int mark) {
  co_await WaitRealSeconds{seconds};
  log->push_back(mark);
}

Routine Outer(std::vector<int>* log) {
  log->push_back(1);
  // Awaiting runs the inner routine at once up to its own wait, so 20 is logged before any frame;
  // its completion resumes this one.
  co_await WaitThen(0.1f, log, 2);
  log->push_back(3);
}

TEST(RoutineTest, RunsToFirstWaitAtOnce) {
  Engine engine;
  auto* host = GameObject::Create()->AddComponent<Host>();
  std::vector<int> log;
  host->StartRoutine(WaitThen(0, &log, 7));
  // Even a wait of zero seconds suspends until a frame runs.
  EXPECT_EQ(log, (std::vector<int>{70}));
  engine.Frame(1 / 60.f);
  EXPECT_EQ(log, (std::vector<int>{70, 7}));
}

TEST(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
  Engine engine;
  auto* host = GameObject::Create()->AddComponent<Host>();
  std::vector<int> log;
  host->StartRoutine(WaitThen(0.5f, &log, 1));
  host->StartRoutine(RealThen(0.5f, &log, 2));
  Time::SetTimeScale(0);
  engine.RunFrames(60);
  EXPECT_EQ(log, (std::vector<int>{10, 2}));
  Time::SetTimeScale(1);
  // At 60 frames a second 0.5 s is 30 frames; one more absorbs float rounding.
  engine.RunFrames(31);
  EXPECT_EQ(log, (std::vector<int>{10, 2, 1}));
}

TEST(RoutineTest, DeactivationEndsRoutinesDisablingDoesNot) {
  Engine engine;
  GameObject* go = GameObject::Create();
  auto* host = go->AddComponent<Host>();
  std::vector<int> log;
  auto h1 = host->StartRoutine(WaitThen(0.1f, &log, 1));
  host->SetEnabled(false);
  engine.RunFrames(10);
  EXPECT_EQ(log, (std::vector<int>{10, 1}));
  host->SetEnabled(true);
  auto h2 = host->StartRoutine(WaitThen(0.1f, &log, 2));
  EXPECT_TRUE(h2.running());
  go->SetActive(false);
  EXPECT_FALSE(h2.running());
  go->SetActive(true);
  engine.RunFrames(10);
  // The 20 was logged at start; the missing 2 shows that reactivation does not revive an ended
  // routine.
  EXPECT_EQ(log, (std::vector<int>{10, 1, 20}));
}

TEST(RoutineTest, NestedRoutineResumesParent) {
  Engine engine;
  auto* host = GameObject::Create()->AddComponent<Host>();
  std::vector<int> log;
  auto h = host->StartRoutine(Outer(&log));
  EXPECT_EQ(log, (std::vector<int>{1, 20}));
  engine.RunFrames(10);
  EXPECT_EQ(log, (std::vector<int>{1, 20, 2, 3}));
  EXPECT_FALSE(h.running());
}

TEST(RoutineTest, DestroyEndsRoutineAndFreesFrames) {
  Engine engine;
  GameObject* go = GameObject::Create();
  auto* host = go->AddComponent<Host>();
  std::vector<int> log;
  auto h = host->StartRoutine(Outer(&log));
  Destroy(go);
  engine.RunFrames(10);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(log, (std::vector<int>{1, 20}));
  // Zero means that neither the outer routine nor the nested one it was awaiting remains
  // registered.
  EXPECT_EQ(engine.scene().routines().count(), 0u);
}

Routine EndOfFrameTwice(std::vector<int>* log) {
  co_await WaitEndOfFrame{};
  log->push_back(static_cast<int>(Time::frameCount()));
  co_await WaitEndOfFrame{};
  log->push_back(static_cast<int>(Time::frameCount()));
}

TEST(RoutineTest, EndOfFrameWaitsOneFrameEach) {
  Engine engine;
  auto* host = GameObject::Create()->AddComponent<Host>();
  std::vector<int> log;
  host->StartRoutine(EndOfFrameTwice(&log));
  engine.RunFrames(3);
  // The second wait begins during the end of frame 1 and must not be satisfied by that same pass,
  // so it logs 2.
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

}  // namespace
