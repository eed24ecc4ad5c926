#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

using namespace eng;

namespace {

struct Host : Component {};

// Reads the pointer every frame and moves nothing on its own, like a button.
struct Poller : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

// Animates by itself for a number of frames, asking for each next one.
struct SelfAnimated : Component {
  int framesLeft = 0;
  void Update() override {
    if (framesLeft > 0 && --framesLeft > 0) Engine::RequestNextFrame();
  }
};

Routine WaitScaled(float s) { co_await WaitSeconds{s}; }
Routine WaitReal(float s) { co_await WaitRealSeconds{s}; }
Routine WaitFrames(int* left) {
  co_await WaitUntil{[left] { return --*left <= 0; }};
}
Routine WaitEnd() { co_await WaitEndOfFrame{}; }

class FrameDemandTest : public ::testing::Test {
 protected:
  Engine engine;
  Input& input = Input::Install(engine);
  Host* host = nullptr;

  FrameDemandTest() {
    Renderer::Install(engine, std::make_shared<NullRenderer>());
    GameObject* still = GameObject::Create("still");
    still->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{1, 1}, Color::White(), 0.2f);
    still->AddComponent<Poller>();
    host = GameObject::Create("host")->AddComponent<Host>();
  }

  // Runs frames while the engine asks for them; returns how many ran (at most cap).
  int FramesUntilIdle(int cap = 1000) {
    int n = 0;
    while (engine.NeedsFrame() && n < cap) {
      engine.Frame(1 / 60.f);
      ++n;
    }
    return n;
  }
};

TEST_F(FrameDemandTest, AStillSceneAsksForNoFrameAfterSettling) {
  const int first = FramesUntilIdle();
  EXPECT_GE(first, Engine::kSettleFrames) << "the starts and the first frames are drawn";
  EXPECT_LE(first, Engine::kSettleFrames + 2);
  EXPECT_FALSE(engine.NeedsFrame());
  EXPECT_FALSE(engine.NeedsFrame()) << "asking twice changes nothing";
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(engine.NeedsFrame()) << "a frame that changes nothing asks for no other";
  // A frame asked for (the window does so for every event) is followed by the settle frames only.
  engine.RequestFrame();
  EXPECT_EQ(FramesUntilIdle(), 1 + Engine::kSettleFrames);
}

// Each case starts something on a settled scene: the engine must keep asking for frames while it
// runs (at least `busy` frames) and go quiet again within `within` frames.
struct Waker {
  std::string name;
  std::function<void(FrameDemandTest&, Host*, Input&)> start;
  int busy, within;
};

class FrameDemandWakeTest : public FrameDemandTest, public ::testing::WithParamInterface<int> {};

std::vector<Waker> Wakers() {
  static int untilLeft = 0;
  return {
      {"a tween (0.5 s)", [](auto&, Host* h, auto&) { DOValue(0, 1, 0.5f, [](float) {}).SetTarget(h); }, 29, 36},
      {"a real-time tween", [](auto&, Host* h, auto&) { DOValue(0, 1, 0.25f, [](float) {}).SetTarget(h).SetUpdate(true); }, 14, 20},
      {"a routine waiting 0.5 s of game time", [](auto&, Host* h, auto&) { h->StartRoutine(WaitScaled(0.5f)); }, 29, 35},
      {"a routine waiting 0.5 s of real time", [](auto&, Host* h, auto&) { h->StartRoutine(WaitReal(0.5f)); }, 29, 35},
      {"a routine waiting until a condition",
       [](auto&, Host* h, auto&) {
         untilLeft = 20;
         h->StartRoutine(WaitFrames(&untilLeft));
       },
       19, 25},
      // What changes after drawing gets a frame of its own before the settle frames.
      {"an end-of-frame routine", [](auto&, Host* h, auto&) { h->StartRoutine(WaitEnd()); }, 2 + Engine::kSettleFrames, 5},
      {"a press and release", [](auto&, auto*, Input& in) { in.PressAt({10, 10}); in.Release(); }, 1, 4},
      {"a key", [](auto&, auto*, Input& in) { in.PressKey(Input::kKeyEscape); }, 1, 4},
      {"a burst of particles",
       [](auto&, auto*, auto&) { GameObject::Create("burst")->AddComponent<ParticleSystem>()->Emit(6); }, 24, 50},
      {"a component animating itself",
       [](auto&, auto*, auto&) { GameObject::Create("anim")->AddComponent<SelfAnimated>()->framesLeft = 12; }, 12, 16},
      {"an object destroyed", [](auto&, Host* h, auto&) { Destroy(h->gameObject()); }, 2 + Engine::kSettleFrames, 5},
  };
}

TEST_P(FrameDemandWakeTest, WakesWhileItRunsAndSettlesAfter) {
  const Waker w = Wakers()[GetParam()];
  SCOPED_TRACE(w.name);
  FramesUntilIdle();
  ASSERT_FALSE(engine.NeedsFrame());
  w.start(*this, host, input);
  EXPECT_TRUE(engine.NeedsFrame()) << "woken at once, before any frame";
  const int n = FramesUntilIdle();
  EXPECT_GE(n, w.busy);
  EXPECT_LE(n, w.within);
  EXPECT_FALSE(engine.NeedsFrame());
}

INSTANTIATE_TEST_SUITE_P(Each, FrameDemandWakeTest, ::testing::Range(0, static_cast<int>(Wakers().size())));

TEST_F(FrameDemandTest, AHeldTouchKeepsFramesComingUntilReleased) {
  FramesUntilIdle();
  input.PressAt({10, 10});
  engine.RunFrames(120);
  EXPECT_TRUE(engine.NeedsFrame()) << "an aim in progress follows the finger";
  input.MoveTo({30, 40});
  input.Release();
  const int n = FramesUntilIdle();
  EXPECT_GE(n, 1) << "the release is seen";
  EXPECT_LE(n, Engine::kSettleFrames + 1);
}

TEST_F(FrameDemandTest, PausedTweensAndLongWaitsAreToldApart) {
  FramesUntilIdle();
  Tween paused = DOValue(0, 1, 1.0f, [](float) {}).SetTarget(host);
  paused.Pause();
  EXPECT_FALSE(engine.NeedsFrame()) << "a paused tween moves nothing";
  paused.Play();
  EXPECT_TRUE(engine.NeedsFrame());
  paused.Kill();
  FramesUntilIdle();
  // A scaled wait stands still at time scale 0 but is still pending: frames keep coming.
  Time::SetTimeScale(0);
  host->StartRoutine(WaitScaled(0.1f));
  EXPECT_EQ(FramesUntilIdle(100), 100);
  Time::SetTimeScale(1);
  EXPECT_LE(FramesUntilIdle(), 10);
}

TEST_F(FrameDemandTest, AskingNeverPollsAWaitingCondition) {
  int calls = 0;
  int left = 1000;
  host->StartRoutine([](int* c, int* l) -> Routine {
    co_await WaitUntil{[c, l] {
      ++*c;
      return --*l <= 0;
    }};
  }(&calls, &left));
  const int before = calls;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(engine.NeedsFrame());
  EXPECT_EQ(calls, before) << "conditions run in frames only";
}

TEST_F(FrameDemandTest, ADeactivatedHostEndsTheWaitAndTheDemand) {
  FramesUntilIdle();
  host->StartRoutine(WaitScaled(100));
  engine.RunFrames(5);
  EXPECT_TRUE(engine.NeedsFrame());
  host->gameObject()->SetActive(false);
  EXPECT_LE(FramesUntilIdle(), Engine::kSettleFrames + 1);
}

}  // namespace
