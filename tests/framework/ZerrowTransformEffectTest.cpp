/*
 * Drives transform effects through a real Engine at a fixed step and checks what they do to the
 * object and when their events fire. Most tests build an object with Make, add elements, call
 * PlayEffect and move the clock with Run. Elements made by Logged append their starts and ends to
 * one log, which Names and TimeOf read back. PlayEffect takes the first step itself, so some
 * results are checked before any frame has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/transform/ZerrowTransformEffect.h"

using namespace eng;

namespace {

// Seconds per frame, so Run(0.5f) is 25 frames. The tolerances below allow for a few frames of
// this length.
constexpr float kStep = 0.02f;

class ZerrowTransformEffectTest : public ::testing::Test {
 protected:
  // The time scale is static and outlives a test. Resetting it on both sides keeps a test that
  // sets it to 0, and perhaps stops at an ASSERT, from freezing the next one.
  void SetUp() override { Time::SetTimeScale(1); }
  void TearDown() override { Time::SetTimeScale(1); }
  void Run(float seconds) {
    // Rounded, not truncated: a float quotient such as 0.3 / 0.02 can land just under 15 and would
    // lose a frame.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) engine.Frame(kStep);
  }
  // Hands out a plain pointer that the tests never delete; the looping test gets rid of its object
  // through Destroy.
  ZerrowTransformEffect* Make() {
    GameObject* go = GameObject::Create("effect");
    return go->AddComponent<ZerrowTransformEffect>();
  }
  // An element of `seconds` that logs its start and end.
  template <class E>
  std::shared_ptr<E> Logged(int id, float seconds, bool tied = false) {
    auto e = std::make_shared<E>();
    e->m_ID = id;
    e->m_Time = seconds;
    e->PlayAtSameTimeAsBeforeAnim = tied;
    // The flags are switched on together with the callbacks, here and in each test that listens to
    // the effect itself.
    e->ins_beforePlayingTheEffectEvent = e->ins_afterPlayingTheEffectEvent = true;
    // Captured by value because the callbacks run long after this call has returned. They also
    // hold `this`, so they may only fire while the fixture lives.
    const std::string n = std::to_string(id);
    e->beforePlayingTheEffectEvent.push_back([this, n] { log.push_back("<" + n + "@" + Now()); });
    e->afterPlayingTheEffectEvent.push_back([this, n] { log.push_back(n + ">@" + Now()); });
    return e;
  }
  // The events without their times.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const std::string& l : log) out.push_back(l.substr(0, l.find('@')));
    return out;
  }
  // Finds the first match only, so clear the log before timing a second play. An absent name gives
  // "?", on which std::stof throws and so fails the test.
  std::string TimeOf(const std::string& name) const {
    for (const std::string& l : log)
      if (l.substr(0, l.find('@')) == name) return l.substr(l.find('@') + 1);
    return "?";
  }
  // Two decimals hold every multiple of kStep, so events of the same frame get equal text and can
  // be compared as strings.
  static std::string Now() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", Time::time());
    return buf;
  }

  Engine engine;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(ZerrowTransformEffectTest, GroupsPlayInIdOrderForwardsAndEndTogetherBackwards) {
  ZerrowTransformEffect* z = Make();
  // Added as 3, 1, 2 so that an effect playing in insertion order would fail.
  ASSERT_TRUE(z->AddEffect(Logged<WaitEffect>(3, 0.2f)));
  ASSERT_TRUE(z->AddEffect(Logged<WaitEffect>(1, 0.4f)));
  ASSERT_TRUE(z->AddEffect(Logged<WaitEffect>(2, 0.2f, /*tied to 1=*/true)));
  z->PlayEffect(false);
  // Element 2 runs from 0 to 0.2 s, element 1 from 0 to 0.4 s, and element 3 from 0.4 to about 0.6
  // s.
  Run(1.5f);
  // {1, 2} together; 3 when 1 (the group's first) ends.
  EXPECT_EQ(Names(), (std::vector<std::string>{"<1", "<2", "2>", "1>", "<3", "3>"}));
  EXPECT_EQ(TimeOf("<2"), "0.00");
  EXPECT_EQ(TimeOf("<3"), TimeOf("1>"));
  EXPECT_NEAR(std::stof(TimeOf("1>")), 0.4f, 0.05f);
  EXPECT_FALSE(z->IsPlaying());
  // Backwards: 3, then {2, 1}, the longer (1) starting first so that both end at once. Backwards the
  // start fires the after-events and the end the before-events.
  log.clear();
  z->PlayEffect(true);
  Run(1.5f);
  // Fatal on purpose, since the lines below index six entries.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0].substr(0, 2), "3>");
  EXPECT_EQ(log[1].substr(0, 2), "<3");
  EXPECT_EQ(log[2].substr(0, 2), "1>");
  EXPECT_EQ(log[3].substr(0, 2), "2>");
  // Two ends in one frame may be logged in either order, so they are picked by name. Cutting three
  // characters, as in "<2@", then leaves only the time.
  const std::string endOf2 = log[4].substr(0, 2) == "<2" ? log[4] : log[5];
  const std::string endOf1 = log[4].substr(0, 2) == "<1" ? log[4] : log[5];
  EXPECT_EQ(endOf1.substr(3), endOf2.substr(3)) << "ended together";
}

TEST_F(ZerrowTransformEffectTest, MovesScalesTurnsAndColoursFollowTheirProgress) {
  ZerrowTransformEffect* z = Make();
  auto* sprite = z->gameObject()->AddComponent<SpriteRenderer>();
  auto move = std::make_shared<MoveEffect>();
  move->m_ID = 1;
  move->StartVec = {0, 0, 0};
  // The y target of 4 differs from the object's 7, so a write to y would show in the check.
  move->EndVec = {2, 4, 0};
  move->ctrlY = false;  // y is left alone
  auto scale = std::make_shared<ScaleEffect>();
  scale->m_ID = 2;
  scale->PlayAtSameTimeAsBeforeAnim = true;
  scale->StartVec = {1, 1, 1};
  scale->EndVec = {3, 3, 1};
  scale->animCuveType = AnimCuveType::SyncAnimCurve;
  // Half-way the curve gives 0.25, so x is 1 + 2 * 0.25 = 1.5, where a straight run would give 2.
  scale->AnimCurveForX = [](float t) { return t * t; };
  auto turn = std::make_shared<RotationEffect>();
  turn->m_ID = 3;
  turn->PlayAtSameTimeAsBeforeAnim = true;
  turn->EndVec = {0, 0, 450};
  turn->optimalRotation = true;  // 450 is a quarter turn
  auto colour = std::make_shared<ColorEffect>();
  colour->m_ID = 4;
  colour->PlayAtSameTimeAsBeforeAnim = true;
  colour->m_effectObjType = ColorEffect::ObjType::SpriteRenderer;
  colour->StartColor = Color(1, 0, 0, 1);
  colour->EndColor = Color(0, 0, 1, 0);
  for (auto e : std::vector<std::shared_ptr<TransformEffectElement>>{move, scale, turn, colour})
    ASSERT_TRUE(z->AddEffect(e));
  z->transform()->SetLocalPosition({0, 7, 0});
  z->PlayEffect(false);
  // No m_Time is set above, so the numbers rest on the default length of one second.
  Run(0.5f);  // half-way
  Vec3 p = z->transform()->localPosition();
  EXPECT_NEAR(p.x, 1, 0.03f);
  EXPECT_FLOAT_EQ(p.y, 7);
  EXPECT_NEAR(z->transform()->localScale().x, 1 + 2 * 0.25f, 0.05f);
  // Half of the reduced 90 degrees; half of the full 450 would be 225.
  EXPECT_NEAR(z->transform()->localRotation(), 45, 1.5f);
  EXPECT_NEAR(sprite->color.r, 0.5f, 0.02f);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
  Run(1.0f);
  EXPECT_NEAR(z->transform()->localPosition().x, 2, 1e-4f) << "progress is clamped at the end";
  EXPECT_NEAR(z->transform()->localRotation(), 90, 1e-3f);
  EXPECT_NEAR(sprite->color.b, 1, 1e-4f);
  EXPECT_FALSE(z->IsPlaying());
}

TEST_F(ZerrowTransformEffectTest, PauseFreezesAndStopEndsWithoutEvents) {
  ZerrowTransformEffect* z = Make();
  auto move = Logged<MoveEffect>(1, 1.0f);
  // One unit in one second, so x equals the seconds played and can be read as progress.
  move->EndVec = {1, 0, 0};
  z->AddEffect(move);
  z->ins_afterPlayingTheEffectEvent = true;
  int ends = 0;
  z->aftorPlayingEvent.push_back([&ends] { ++ends; });
  z->PlayEffect(false);
  Run(0.3f);
  z->Pause = true;
  const float held = z->transform()->localPosition().x;
  // Longer than the 0.7 s left to play, so an effect that ignored Pause would have ended here.
  Run(2.0f);
  EXPECT_FLOAT_EQ(z->transform()->localPosition().x, held);
  EXPECT_TRUE(z->IsPlaying());
  z->Pause = false;
  Run(0.2f);
  EXPECT_NEAR(z->transform()->localPosition().x, held + 0.2f, 0.03f) << "on from the same progress";
  z->PlayEffect(true);  // ignored while playing
  z->Stop();
  Run(2.0f);
  // Stop came at about 0.5 s, and the two seconds since would have covered the rest. Neither the
  // end event nor the final position may appear.
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(z->IsPlaying());
  EXPECT_LT(z->transform()->localPosition().x, 1);
}

TEST_F(ZerrowTransformEffectTest, LoopsRestartAndPingPongAlternates) {
  struct Case {
    ZerrowTransformEffect::LoopType loop;
    std::vector<bool> directions;
  };
  // With InvertedByAutoPlay set, Loop plays forwards once and then backwards each time, while
  // Ping_Pang turns round at each replay.
  for (const Case& c : {Case{ZerrowTransformEffect::LoopType::Loop, {false, true, true, true}},
                        Case{ZerrowTransformEffect::LoopType::Ping_Pang, {false, true, false, true}}}) {
    ZerrowTransformEffect* z = Make();
    z->loop = c.loop;
    z->InvertedByAutoPlay = true;
    z->AddEffect(Logged<WaitEffect>(1, 0.1f));
    std::vector<bool> seen;
    z->ins_beforePlayingTheEffectEvent = z->ins_afterPlayingTheEffectEvent = true;
    z->beforePlayingEvent.push_back([&seen, z] { seen.push_back(z->Inverted); });
    z->aftorPlayingEvent.push_back([&seen, z] { seen.push_back(z->Inverted); });
    z->PlayEffect(false);
    // Time for about five plays of 0.1 s, enough for the four starts that are compared.
    Run(0.5f);
    // One entry at each play's start (the first forward play's before-event, a backward play's
    // after-event) and one at each end: take the starts.
    std::vector<bool> starts;
    for (std::size_t i = 0; i < seen.size() && starts.size() < 4; i += 2) starts.push_back(seen[i]);
    EXPECT_EQ(starts, c.directions);
    // A looping effect does not end by itself, and its callbacks refer to `seen`, which dies with
    // this iteration. Left alive, it would call them during the next iteration's Run.
    Destroy(z->gameObject());
  }
}

TEST_F(ZerrowTransformEffectTest, ALoopOfTimelessElementsWaitsAFrameInsteadOfRecursing) {
  ZerrowTransformEffect* z = Make();
  z->loop = ZerrowTransformEffect::LoopType::Ping_Pang;
  int plays = 0;
  z->ins_beforePlayingTheEffectEvent = z->ins_afterPlayingTheEffectEvent = true;
  z->beforePlayingEvent.push_back([&plays] { ++plays; });
  z->aftorPlayingEvent.push_back([&plays] { ++plays; });
  z->AddEffect(Logged<WaitEffect>(1, 0));  // ends on its first step
  z->PlayEffect(false);
  // Both events fired inside PlayEffect, before any frame.
  EXPECT_EQ(plays, 2) << "one play, its start and end, then a frame's wait";
  Run(5 * kStep);
  // The 2 from PlayEffect plus 2 for each of 5 frames.
  EXPECT_EQ(plays, 12);
}

TEST_F(ZerrowTransformEffectTest, ElementsThatCouldNeverEndAreRefused) {
  ZerrowTransformEffect* z = Make();
  struct Case {
    const char* name;
    std::shared_ptr<TransformEffectElement> element;
    bool accepted;
  };
  // Changes the element in place and keeps its concrete type; `speed` below returns the base type.
  // Both convert to the pointer that Case holds.
  auto bezier = [](auto e) {
    e->animCuveType = AnimCuveType::BezierCurve;
    return e;
  };
  auto speed = [](std::shared_ptr<TransformEffectElement> e, EffectCurve curve) {
    e->isUseSpeed = true;
    e->m_SpeedAnimCurve = std::move(curve);
    return e;
  };
  // The half-way case fails a check that samples the curve only at progress 0. The NaN case fails
  // one that only asks whether the speed is <= 0, since comparisons with NaN are false.
  const Case cases[] = {
      {"Bezier scale", bezier(std::make_shared<ScaleEffect>()), false},
      {"Bezier rotation", bezier(std::make_shared<RotationEffect>()), false},
      {"Bezier colour", bezier(std::make_shared<ColorEffect>()), false},
      {"Bezier move", bezier(std::make_shared<MoveEffect>()), true},
      {"speed 0 from the start", speed(std::make_shared<MoveEffect>(), [](float) { return 0.f; }), false},
      {"speed 0 half-way", speed(std::make_shared<ScaleEffect>(), [](float p) { return p < 0.5f ? 1.f : 0.f; }), false},
      {"negative speed", speed(std::make_shared<MoveEffect>(), [](float) { return -1.f; }), false},
      {"NaN speed", speed(std::make_shared<MoveEffect>(), [](float) { return std::nanf(""); }), false},
      {"slow but moving", speed(std::make_shared<MoveEffect>(), [](float) { return 0.5f; }), true},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(z->AddEffect(c.element, &why), c.accepted) << c.name;
    // A reason is given exactly when the element is refused.
    EXPECT_EQ(why.empty(), c.accepted) << c.name << ": " << why;
  }
  // Put on a list directly, a never-ending element stops the play from starting at all.
  z->m_scaleEffects.push_back(std::static_pointer_cast<ScaleEffect>(cases[0].element));
  // The two accepted moves are on the effect as well, yet only the Bezier scale is reported.
  EXPECT_EQ(z->Check().size(), 1u);
  z->PlayEffect(false);
  EXPECT_FALSE(z->IsPlaying());
}

TEST_F(ZerrowTransformEffectTest, TimeIsClampedAndPredictionsNeedNoFrameTime) {
  auto e = std::make_shared<MoveEffect>();
  e->isUseSpeed = true;
  e->m_SpeedAnimCurve = [](float) { return 2.f; };
  e->m_Time = 1;
  // Each frame adds 2 * 0.1 / 1 = 0.2 of progress. Five frames cover it and the expected value
  // counts a sixth.
  EXPECT_NEAR(e->GetTime(0.1f), 0.6f, 1e-4f) << "twice as fast: 6 frames of 0.1 s";
  // A zero step would never advance the progress, so the prediction cannot be built on the step as
  // given.
  EXPECT_GT(e->GetTime(0), 0) << "a held frame (time scale 0) still predicts";
  e->m_Time = -3;
  EXPECT_EQ(e->GetTime(0.1f), 0);
  e->m_Time = std::nanf("");
  EXPECT_EQ(e->GetTime(0.1f), 0);
  e->m_Time = 1e30f;
  EXPECT_FLOAT_EQ(e->Time(), TransformEffectElement::kMaxSeconds);
  // A negative time ends the element on its first step, as a zero one does.
  ZerrowTransformEffect* z = Make();
  auto w = Logged<WaitEffect>(1, -5);
  z->AddEffect(w);
  z->PlayEffect(false);
  // No Run comes before this: start and end both happened inside PlayEffect, at time 0.
  EXPECT_EQ(log, (std::vector<std::string>{"<1@0.00", "1>@0.00"}));
  EXPECT_FALSE(z->IsPlaying());
}

TEST_F(ZerrowTransformEffectTest, FlagsAndRepeatedIds) {
  using Z = ZerrowTransformEffect;
  EXPECT_TRUE(Z::HasEnum(Z::Everything, Z::Color));
  EXPECT_FALSE(Z::HasEnum(Z::Move | Z::Scale, Z::Rotation));
  EXPECT_TRUE(Z::HasEnum(Z::Move | Z::Scale, Z::Scale));
  EXPECT_FALSE(Z::HasEnum(Z::None, Z::Move));
  ZerrowTransformEffect* z = Make();
  z->AddEffect(Logged<WaitEffect>(1, 0.1f));
  z->AddEffect(Logged<MoveEffect>(2, 0.1f));
  EXPECT_FALSE(z->HasRepeatID());
  // The other element with id 2 is a move, so ids must be compared across kinds and not within one
  // list.
  z->AddEffect(Logged<ScaleEffect>(2, 0.1f));
  EXPECT_TRUE(z->HasRepeatID());
  EXPECT_EQ(Z::_________Before(*z, 0), "1 - Wait Effect Item - Before");
  // An index outside the elements gives an empty name instead of failing.
  EXPECT_EQ(Z::_________After(*z, -1), " - After");
  // Only the listed kinds take part.
  z->effectElement = Z::Move;
  z->PlayEffect(false);
  Run(0.5f);
  // The wait and the scaling are still on the effect but log nothing. Had the scaling with the
  // same id played, there would be four entries.
  EXPECT_EQ(Names(), (std::vector<std::string>{"<2", "2>"}));
}

// A UI element is laid out by its rect transform: a move drives its anchored position, a scaling its
// one uniform scale (from x), and the transform's own position and scale stay as they were; with
// start and end transforms, their anchored positions and scales give the change.
TEST_F(ZerrowTransformEffectTest, OnAUiElementMovesAndScalesDriveItsRectTransform) {
  ZerrowTransformEffect* z = Make();
  auto* rt = z->gameObject()->AddComponent<RectTransform>();
  // Neither value is a start value of the move: x must jump from 5 to the element's own range, and
  // y must still be 9 at the end.
  rt->anchoredPosition = {5, 9};
  auto move = std::make_shared<MoveEffect>();
  move->m_ID = 1;
  move->StartVec = {0, 40, 0};
  move->EndVec = {20, 0, 0};
  move->ctrlY = false;  // y stays where it is
  auto scale = std::make_shared<ScaleEffect>();
  scale->m_ID = 2;
  scale->PlayAtSameTimeAsBeforeAnim = true;
  scale->StartVec = {0.5f, 7, 7};  // y and z mean nothing to a UI element
  scale->EndVec = {1.5f, 7, 7};
  ASSERT_TRUE(z->AddEffect(move));
  ASSERT_TRUE(z->AddEffect(scale));
  z->PlayEffect(false);
  Run(0.5f);
  // Half of 0 to 20, with no trace of the earlier 5. Had y been driven, it would stand at 20.
  EXPECT_NEAR(rt->anchoredPosition.x, 10, 0.3f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 9);
  EXPECT_NEAR(rt->scale, 1.0f, 0.02f);
  Run(0.6f);
  EXPECT_FALSE(z->IsPlaying());
  EXPECT_NEAR(rt->anchoredPosition.x, 20, 1e-4f);
  EXPECT_NEAR(rt->scale, 1.5f, 1e-4f);
  EXPECT_EQ(z->transform()->localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(z->transform()->localScale(), (Vec3{1, 1, 1}));

  // From one element's place and size to another's.
  auto* from = GameObject::Create("from")->AddComponent<RectTransform>();
  auto* to = GameObject::Create("to")->AddComponent<RectTransform>();
  from->anchoredPosition = {0, 0};
  to->anchoredPosition = {-30, 60};
  from->scale = 1;
  to->scale = 3;
  // The effect shares these elements, so changing them here changes its next play without adding
  // them again.
  for (auto* e : std::initializer_list<TransformEffectElement*>{move.get(), scale.get()}) {
    e->vecType = TransformEffectElement::VecType::Tran;
    e->ins_StartTran = from->transform();
    e->ins_EndTran = to->transform();
  }
  move->ctrlY = true;
  // The start values equal those of `from`, so start plus change meets the end exactly: 1 + (3 -
  // 1) = 3 for the scale.
  move->StartVec = {0, 0, 0};
  scale->StartVec = {1, 1, 1};
  z->PlayEffect(false);
  Run(1.1f);
  EXPECT_NEAR(rt->anchoredPosition.x, -30, 1e-4f);
  EXPECT_NEAR(rt->anchoredPosition.y, 60, 1e-4f);
  EXPECT_NEAR(rt->scale, 3, 1e-4f);
}

// An effect on real time plays on while game time is held (time scale 0); one on game time waits.
TEST_F(ZerrowTransformEffectTest, ARealTimeEffectPlaysOnWhileGameTimeIsHeld) {
  ZerrowTransformEffect* game = Make();
  ZerrowTransformEffect* real = Make();
  real->ignoreTimeScale = true;
  for (ZerrowTransformEffect* z : {game, real}) {
    auto scale = std::make_shared<ScaleEffect>();
    scale->m_Time = 0.4f;
    // Starts at 0, unlike the object's resting scale of 1, so a held effect reading 0 shows that
    // its start value was applied though no game time passed.
    scale->StartVec = {0, 0, 0};
    scale->EndVec = {1, 1, 1};
    ASSERT_TRUE(z->AddEffect(scale));
    ASSERT_TRUE(z->AddEffect(Logged<WaitEffect>(1, 0.4f)));
  }
  Time::SetTimeScale(0);
  game->PlayEffect(false);
  real->PlayEffect(false);
  Run(0.2f);
  EXPECT_NEAR(real->transform()->localScale().x, 0.5f, 0.06f);
  EXPECT_FLOAT_EQ(game->transform()->localScale().x, 0);
  // One second in all, enough for both elements of 0.4 s even one after the other.
  Run(0.8f);
  EXPECT_FALSE(real->IsPlaying()) << "both of its elements ran on real time";
  EXPECT_TRUE(game->IsPlaying());
  Time::SetTimeScale(1);
  Run(1.0f);
  EXPECT_FALSE(game->IsPlaying());
}

// A playing effect asks for every frame; once it has ended it asks for none, so a still screen sleeps.
TEST_F(ZerrowTransformEffectTest, APlayAsksForFramesUntilItEndsAndThenLetsTheWindowSleep) {
  ZerrowTransformEffect* z = Make();
  ASSERT_TRUE(z->AddEffect(Logged<ScaleEffect>(1, 0.3f)));
  ASSERT_TRUE(z->AddEffect(Logged<WaitEffect>(2, 0.3f)));
  // Lets the engine settle after the object is made, so that later requests for frames come from
  // the play.
  Run(0.1f);
  ASSERT_FALSE(engine.NeedsFrame()) << "an effect at rest";
  z->PlayEffect(false);
  int frames = 0;
  // The cap, 12 seconds of frames, turns an effect that never stops asking into a failure instead
  // of a hang.
  for (; engine.NeedsFrame() && frames < 600; ++frames) {
    // Only the first pass has to find it playing; a frame may still be asked for just after the
    // end.
    EXPECT_TRUE(z->IsPlaying() || frames > 0) << frames;
    engine.Frame(kStep);
  }
  EXPECT_FALSE(z->IsPlaying());
  // Two elements of 0.3 s in turn make 30 frames, with about seven frames of slack either way.
  EXPECT_NEAR(frames * kStep, 0.6f, 0.15f) << "asked for frames exactly while it played";
}
