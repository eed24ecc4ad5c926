/*
 * Checks the frame, button, arrow, spinner and flight animations by stepping a real engine and
 * reading what the objects look like afterwards. The fixture swaps in a null renderer and a
 * recording audio backend, so results are read from component fields and the list of played
 * sounds. Tests move time only through Run, and drive buttons by pressing and releasing on the
 * input. A time scale of 0 separates animations on real time from those on game time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonFeedback.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/GameRandom.h"
#include "game/framework/SoundHelper.h"
#include "game/ui/anim/AnimatedButton.h"
#include "game/ui/anim/ArrowFrame.h"
#include "game/ui/anim/ButtonDownEffect.h"
#include "game/ui/anim/FishFlyAnim.h"
#include "game/ui/anim/FrameAnimation.h"
#include "game/ui/anim/ImageFrame.h"
#include "game/ui/anim/RotateAnimation.h"

using namespace eng;

namespace {

// A frame at 12 fps is exactly ten of these steps, so frame changes fall on step boundaries.
constexpr float kStep = 1 / 120.f;
const Vec2 kCentre{270, 480};

class AnimHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetTimeScale(1);
    SoundHelper::Reset();
    // The viewport must match kCentre, since presses are given in screen pixels and ButtonNode
    // sits at the middle.
    Engine::Service<Camera>().SetViewport(540, 960);
    input = &Input::Install(engine);
    Renderer::Install(engine, std::make_shared<NullRenderer>());
    auto rec = std::make_unique<RecordingAudio>();
    // The raw pointer is taken before ownership moves into Audio; afterwards it is the test's only
    // way to the recorded sounds.
    device = rec.get();
    engine.Emplace<Audio>()->SetBackend(std::move(rec));
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    // Tests that stop game time do not restart it themselves.
    Time::SetTimeScale(1);
    SoundHelper::Reset();
  }
  // Rounds to whole steps, so a small surplus in the argument vanishes: 0.051 s is 6.12 steps and
  // runs 6, while 0.26 s runs 31.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) engine.Frame(kStep);
  }
  // A 200 × 100 button in the middle of the screen.
  RectTransform* ButtonNode() {
    auto* rt = GameObject::Create("button", canvas->transform())->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{200, 100});
    rt->gameObject()->AddComponent<Image>(Color::White(), 20);
    return rt;
  }
  // Frames told apart by their colour's red channel: frame i has red i / 10.
  static std::vector<SpriteLook> Frames(int n) {
    std::vector<SpriteLook> f(n);
    for (int i = 0; i < n; ++i) f[i].color = Color(i / 10.f, 0, 0);
    return f;
  }
  // Inverse of Frames: red 0.2 gives 2. Rounding absorbs float error, and the 0.9 set by
  // MakeFrames reads as 9.
  static int Shown(const SpriteRenderer& r) { return static_cast<int>(std::lround(r.color.r * 10)); }

  Engine engine;
  Input* input = nullptr;
  RecordingAudio* device = nullptr;
  GameObject* canvas = nullptr;
};

struct FrameRig {
  GameObject* go;
  SpriteRenderer* sprite;
  FrameAnimation* anim;
};

// The object stays inactive until the frames, interval and playOnAwake are set, so activation
// finds the component fully configured.
FrameRig MakeFrames(const std::vector<SpriteLook>& frames, float loopInterval, bool playOnAwake) {
  GameObject* go = GameObject::Create("frames");
  go->SetActive(false);
  auto* sprite = go->AddComponent<SpriteRenderer>();
  sprite->color = Color(0.9f, 0, 0);  // none of the frames
  auto* anim = go->AddComponent<FrameAnimation>();
  anim->ChangeSprite(frames);
  anim->loopInterval = loopInterval;
  anim->playOnAwake = playOnAwake;
  go->SetActive(true);
  return {go, sprite, anim};
}

}  // namespace

TEST_F(AnimHelpersTest, AFramePassShowsEveryFrameInTurnThenWaitsItsInterval) {
  FrameRig r = MakeFrames(Frames(4), 0.5f, true);
  int passes = 0;
  r.anim->AddLoopListener([&passes] { ++passes; });
  // 12 fps: frame i shows at (i + 1) / 12 s; a pass lasts 4 / 12 + 0.5 s.
  std::vector<int> seen;
  Run(0.5f / 12);
  for (int i = 0; i < 4; ++i) {
    Run(1 / 12.f);  // half-way between two frames
    seen.push_back(Shown(*r.sprite));
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
  // This is 4.5 / 12 = 0.375 s in, well before the pass ends at 0.833 s, so the loop event comes
  // with the last frame and not after the interval.
  EXPECT_EQ(passes, 1);
  Run(0.4f);
  EXPECT_EQ(Shown(*r.sprite), 3) << "the interval holds the last frame";
  EXPECT_EQ(passes, 1);
  // 17 steps after 45 and 48 make 110. A pass is 100 steps and its frame 0 shows 10 steps in, so
  // this lands on the second pass's first frame.
  Run(0.1f + 0.5f / 12);
  EXPECT_EQ(Shown(*r.sprite), 0) << "the next pass";
  // Two more passes are 200 steps, reaching step 310. Loop events fall at steps 40, 140 and 240,
  // hence three.
  Run(2 * (4 / 12.f + 0.5f));
  EXPECT_EQ(passes, 3) << "one loop event per pass";
  EXPECT_NEAR(r.anim->mainTween.Duration(false), 4 / 12.f + 0.5f, 1e-5f);
}

TEST_F(AnimHelpersTest, UnPauseGoesOnFromThePausedFrame) {
  FrameRig r = MakeFrames(Frames(6), 0, true);
  Run(3 / 12.f + 0.01f);  // frame 2 shown
  r.anim->Pause();
  Run(1.0f);
  EXPECT_EQ(Shown(*r.sprite), 2) << "held while paused";
  r.anim->UnPause();
  // Ten steps bring the total played to 41, just past step 40 where frame 3 is due; a restart
  // would show frame 0 here.
  Run(1 / 12.f);
  EXPECT_EQ(Shown(*r.sprite), 3) << "the frame after the paused one, not the first";
  // A finished animation plays again from its first frame.
  r.anim->Play(std::nullopt, 1);
  // Six frames at 12 fps take 0.5 s, so one second outlasts the single pass.
  Run(1.0f);
  EXPECT_FALSE(r.anim->mainTween.IsActive());
  r.anim->UnPause();
  Run(1 / 12.f + 0.001f);
  EXPECT_EQ(Shown(*r.sprite), 0);
}

TEST_F(AnimHelpersTest, FramesStopWithTheComponentAndFollowSpeedAndShared) {
  FrameRig r = MakeFrames(Frames(4), 0, false);
  EXPECT_FALSE(r.anim->mainTween.IsActive()) << "playOnAwake off";
  r.anim->Play(0.1f);  // a frame time of its own
  r.anim->ChangeSpeed(2);
  // Speed 2 halves the 0.1 s frame to 0.05 s, six steps. At normal speed frame 0 would not be due
  // for another six.
  Run(0.05f + 0.001f);
  EXPECT_EQ(Shown(*r.sprite), 0) << "twice as fast";
  r.anim->ResetSpeed();
  auto shared = std::make_shared<std::vector<SpriteLook>>(Frames(2));
  r.anim->ChangeAsset(shared);
  (*shared)[1].color = Color(0.7f, 0, 0);
  // Frame 1 had red 0.1 when the vector was handed over and was edited afterwards, so reading 7
  // instead of 1 shows that no copy was taken.
  r.anim->ChangeSprite(1);
  EXPECT_EQ(Shown(*r.sprite), 7) << "the shared frames themselves";
  r.anim->Reset();
  EXPECT_EQ(Shown(*r.sprite), 0);
  r.anim->Play();
  r.go->SetActive(false);
  EXPECT_FALSE(r.anim->mainTween.IsActive()) << "disabling ends the sequence";
}

TEST_F(AnimHelpersTest, ImageFrameAnimatesAUiImage) {
  RectTransform* rt = ButtonNode();
  // Inactive while the looks are added, for the same reason as in MakeFrames.
  rt->gameObject()->SetActive(false);
  auto* frames = rt->gameObject()->AddComponent<ImageFrame>();
  frames->ChangeSprite(std::vector<ImageLook>{{Color(0.1f, 0, 0), 4}, {Color(0.2f, 0, 0), 30}});
  rt->gameObject()->SetActive(true);
  // 20 steps at 12 fps reach the second look, told from the first by its radius of 30 against 4.
  Run(2 / 12.f + 0.001f);
  EXPECT_FLOAT_EQ(rt->GetComponent<Image>()->cornerRadius, 30);
}

TEST_F(AnimHelpersTest, AnimatedButtonTakesOneClickPerHalfSecondOfRealTime) {
  RectTransform* rt = ButtonNode();
  auto* b = rt->gameObject()->AddComponent<AnimatedButton>();
  int clicks = 0;
  b->onClick() = [&clicks] { ++clicks; };
  Time::SetTimeScale(0);  // a dialog is open: game time stands still
  Run(0.1f);
  // Holds for six steps, then gives the release one frame to be handled, so a tap takes seven
  // steps in all.
  auto tap = [&] {
    input->PressAt(kCentre);
    Run(0.05f);
    input->Release();
    Run(kStep);
  };
  tap();
  EXPECT_EQ(clicks, 1);
  Run(0.2f);
  tap();  // 0.3 s after the first
  EXPECT_EQ(clicks, 1) << "a double tap acts once";
  // The third click comes 74 steps, about 0.62 s, after the first but only 43 steps, 0.36 s, after
  // the refused one. It counts, so a refused tap does not restart the wait.
  Run(0.3f);
  tap();
  EXPECT_EQ(clicks, 2) << "half a second of real time later it takes clicks again";
  b->SetInteractable(false);
  // Longer than the half-second wait, so only the interactable flag can explain the missing click.
  Run(0.6f);
  tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(AnimHelpersTest, AnimatedButtonSquashesOnRealTimeAndSpringsBack) {
  RectTransform* rt = ButtonNode();
  auto* b = rt->gameObject()->AddComponent<AnimatedButton>();
  b->clickSprite = ImageLook{Color(1, 0, 0), 20};
  Time::SetTimeScale(0);
  Run(0.05f);
  input->PressAt(kCentre);
  Run(0.15f);
  EXPECT_NEAR(rt->squash.x, 0.9f, 1e-4f);
  EXPECT_NEAR(rt->squash.y, 0.85f, 1e-4f);
  // Green tells the looks apart: white and the red click look both have red 1.
  EXPECT_FLOAT_EQ(rt->GetComponent<Image>()->color.g, 0) << "the pressed look";
  // Checked before the release, so the sound belongs to the press and not to the click.
  EXPECT_EQ(device->sounds(), (std::vector<std::string>{"button_click"}));
  input->Release();
  Run(0.3f);
  EXPECT_NEAR(rt->squash.x, 1, 1e-4f);
  EXPECT_NEAR(rt->squash.y, 1, 1e-4f);
  EXPECT_FLOAT_EQ(rt->GetComponent<Image>()->color.g, 1) << "its own look back";
}

TEST_F(AnimHelpersTest, EveryButtonOfTheSceneSquashesAndSoundsOnceThroughTheFeedback) {
  // The hook is set before the button exists; the effect appears on the button during the frames
  // run below, not at AddComponent.
  engine.Emplace<ButtonFeedback>()->onStart = [](Button& b) { ButtonDownEffect::InstallFor(b); };
  RectTransform* rt = ButtonNode();
  auto* button = rt->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick = [&clicks] {
    ++clicks;
    SoundHelper::Button();  // the handler's own button sound
  };
  Run(0.05f);
  ASSERT_NE(rt->GetComponent<ButtonDownEffect>(), nullptr);
  Time::SetTimeScale(0);
  input->PressAt(kCentre);
  Run(0.05f);
  EXPECT_LT(rt->scale, 1);
  EXPECT_GT(rt->scale, 0.9f) << "eases in over 0.1 s";
  Run(0.1f);
  EXPECT_NEAR(rt->scale, 0.9f, 1e-4f);
  // Sliding off lets go of the zoom, coming back zooms again.
  input->MoveTo({20, 20});
  // The button spans x 170 to 370 and y 430 to 530, so {20, 20} is clearly outside.
  Run(0.15f);
  EXPECT_NEAR(rt->scale, 1, 1e-4f);
  // Back on, near the edge: a spot the squashed button no longer covers still takes the release.
  input->MoveTo(kCentre + Vec2{95, 0});
  // x is 365 here. The full button reaches 370, but at scale 0.9 it ends at 360, so the hit area
  // must not shrink with the zoom.
  Run(0.15f);
  EXPECT_NEAR(rt->scale, 0.9f, 1e-4f);
  input->Release();
  Run(0.15f);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(rt->scale, 1, 1e-4f);
  EXPECT_EQ(device->sounds(), (std::vector<std::string>{"button_click"})) << "one sound for one press";
}

TEST_F(AnimHelpersTest, ArrowsRunHalfACycleApart) {
  EXPECT_FLOAT_EQ(ArrowFrame::AlphaAt(0), 0);
  EXPECT_FLOAT_EQ(ArrowFrame::AlphaAt(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(ArrowFrame::AlphaAt(1), 1);
  EXPECT_FLOAT_EQ(ArrowFrame::AlphaAt(1.75f), 0.5f);
  ArrowFrame* f = ArrowFrame::Build(nullptr, Color::White());
  auto alpha = [](Transform* a) { return a->gameObject()->GetComponentInChildren<SpriteRenderer>()->color.a; };
  Run(0.5f);
  EXPECT_LT(f->arrow1->localPosition().y, 0.2f) << "on its way down";
  EXPECT_GT(f->arrow1->localPosition().y, -0.25f);
  // Alpha rises evenly to 1 over the first half second, which agrees with AlphaAt giving 0.5 at
  // 0.25 s.
  EXPECT_NEAR(alpha(f->arrow1), 1, 0.02f);
  EXPECT_NEAR(f->arrow2->localPosition().y, 0.25f, 1e-4f) << "the second waits a second";
  EXPECT_FLOAT_EQ(alpha(f->arrow2), 0);
  // At 1.5 s the second arrow is 0.5 s into its own cycle, where the first stood at the previous
  // check.
  Run(1.0f);
  EXPECT_NEAR(alpha(f->arrow2), 1, 0.02f);
  Run(0.5f);  // 2 s: arrow 1 starts again at the top
  EXPECT_NEAR(f->arrow1->localPosition().y, 0.25f, 0.02f);
  f->gameObject()->SetActive(false);
  EXPECT_FALSE(f->seq1.IsActive());
  EXPECT_FALSE(f->seq2.IsActive());
}

TEST_F(AnimHelpersTest, TheSpinnerTurnsOnRealTimeUntilStopped) {
  GameObject* go = GameObject::Create("spinner");
  auto* spin = go->AddComponent<RotateAnimation>();
  Time::SetTimeScale(0);
  Run(1.0f);
  // The turn is 75 degrees a second clockwise, or 0.625 a step, so the tolerance of 1 allows for
  // being one step off.
  EXPECT_NEAR(go->transform()->localRotation(), -75, 1.0f);
  spin->StopAnim();
  Run(1.0f);
  const float stopped = go->transform()->localRotation();
  spin->StartAnim();
  Run(0.5f);
  // Half a second adds 37.5 degrees; counting the stopped second as well would add 112.5.
  EXPECT_NEAR(go->transform()->localRotation(), stopped - 37.5f, 1.0f) << "no jump for the stopped time";
}

TEST_F(AnimHelpersTest, APlaneLoopsNearItsLaunchAndArcsToAFarTarget) {
  const float left = -3, right = 3;  // screen edges; half of them: ±1.5
  auto angleOf = [](Vec2 from, Vec2 p) { return std::atan2(p.y - from.y, p.x - from.x) * 180 / 3.14159265f; };
  // Maps atan2's range of -180 to 180 onto 0 to 360. Adding 720 keeps fmod's argument positive:
  // -40 becomes 680, then 320.
  auto norm = [](float a) { return std::fmod(a + 720, 360.f); };
  // Control points are drawn at random, so the checks are ranges and are repeated over twenty
  // seeds.
  for (int seed = 1; seed <= 20; ++seed) {
    GameRandom::Seed(seed);
    // Row 5 at the far left, a target 3 units away: the loop climbs at 80 degrees, 30 to 40 either side.
    const Vec2 from{-2.2f, 0};
    FishFlyAnim::Curve c = FishFlyAnim::PlanCurve(from, from + Vec2{3, 0}, 5, left, right);
    EXPECT_NEAR((c.c1 - from).Length(), 4, 1e-4f);
    EXPECT_NEAR((c.c2 - from).Length(), 4, 1e-4f);
    // Both are distances from the 80 degree axis: points at 115 and 45 degrees give 35 and 35.
    const float up = norm(angleOf(from, c.c1)) - 80, down = 80 - norm(angleOf(from, c.c2));
    EXPECT_GE(up, 30 - 1e-3f);
    EXPECT_LE(up, 40 + 1e-3f);
    EXPECT_NEAR(up, down, 1e-3f) << "left of the middle: the first point is the one further round";
    // Row 1: the loop points down.
    c = FishFlyAnim::PlanCurve(from, from + Vec2{3, 0}, 1, left, right);
    const float mid = norm((angleOf(from, c.c1) + angleOf(from, c.c2)) / 2);
    EXPECT_NEAR(std::fabs(mid - 270) < 1 ? 270 : norm(mid + 180), 270, 1) << "seed " << seed;
    // A far target: the first control point at 60 degrees, half to all of the half distance out; the
    // second turned towards the target by 30 degrees when it lies less than 60 away, else by half.
    struct Far {
      Vec2 to;
      // Expected direction of the second control point, in degrees.
      float c2Angle;
    };
    // Starting from 60 degrees: a target at 90 is 30 away, so the turn is 30 and gives 90. One at
    // 180 is 120 away, so half of that gives 120. The last lies almost at 0, where both rules turn
    // back 30 and give 30.
    for (const Far& far : {Far{{0, 6}, 90}, Far{{-6, 0}, 120}, Far{{6, 0.0001f}, 30}}) {
      c = FishFlyAnim::PlanCurve({0, 0}, far.to, 2, left, right);
      EXPECT_NEAR(angleOf({0, 0}, c.c1), 60, 1e-3f);
      // The target is 6 away, so the half distance is 3: the first point lies 1.5 to 3 out, the
      // second 3 to 6.
      EXPECT_GE(c.c1.Length(), 1.5f - 1e-4f);
      EXPECT_LE(c.c1.Length(), 3 + 1e-4f);
      EXPECT_GE(c.c2.Length(), 3 - 1e-4f);
      EXPECT_LE(c.c2.Length(), 6 + 1e-4f);
      EXPECT_NEAR(angleOf({0, 0}, c.c2), far.c2Angle, 1e-2f) << far.to.x << "," << far.to.y;
      EXPECT_GE(FishFlyAnim::FlightSeconds(c), 1);
    }
  }
}

TEST_F(AnimHelpersTest, APlaneLandsOnItsTargetAndCallsBack) {
  GameRandom::Seed(3);
  GameObject* go = FishFlyAnim::Build(nullptr);
  auto* plane = go->GetComponent<FishFlyAnim>();
  int landed = 0, recycled = 0;
  plane->SetupRecycle([&recycled] { ++recycled; });
  plane->PlayAnim({-1, -2}, {1.5f, 3}, 0, nullptr, [&landed] { ++landed; });
  // Asserted because the four curve points are indexed below to work out the flight time.
  ASSERT_EQ(plane->visualizePath.size(), 4u);
  Run(0.5f);
  EXPECT_EQ(landed, 0);
  // A whole flight time on top of the 0.5 s already flown, so the landing is passed whatever the
  // step rounding does.
  Run(FishFlyAnim::FlightSeconds({plane->visualizePath[0], plane->visualizePath[1], plane->visualizePath[2],
                                  plane->visualizePath[3]}));
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(recycled, 1);
  EXPECT_NEAR(go->transform()->position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(go->transform()->position().y, 3, 1e-3f);
}
