/*
 * Runs tweens and sequences frame by frame with chosen frame lengths and checks the values,
 * callbacks and active counts that result. The fixture holds one Engine and the TweenManager it
 * provides; a test starts tweens through the DO shortcuts, advances them with engine.Frame or
 * RunFrames, then compares the animated values or the order of names gathered in the shared log.
 * Expected numbers follow from frame length, duration and ease, and hand-checked mid-way values
 * use Ease::Linear. Callbacks hold references to test locals and to the fixture, so nothing may
 * call them once those are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

using namespace eng;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  // The engine must be built before the service lookup below it. It is also destroyed after log,
  // so a tween still alive at the end of a test relies on teardown firing no callbacks.
  Engine engine;
  TweenManager& tweens = Engine::Service<TweenManager>();
  std::vector<std::string> log;

  // Frame number (1-based) at which cond first holds, or -1.
  int FramesUntil(const std::function<bool()>& cond, float dt, int max = 1000) {
    // The frame runs before the condition is tested, so the smallest answer is 1 even if cond
    // already holds. The limit turns a tween that does not finish into a failed comparison instead
    // of a hang.
    for (int i = 1; i <= max; ++i) {
      engine.Frame(dt);
      if (cond()) return i;
    }
    return -1;
  }
  // The name is copied into the callback, which runs long after the argument here has gone.
  std::function<void()> Note(std::string s) {
    return [this, s] { log.push_back(s); };
  }
};

// Rounding must not cost a frame: thirty steps of 1/60 may sum to slightly off 0.5, yet the tween
// has to finish on frame 30, not 31.
TEST_F(TweenTest, CompletesOnTheFrameItsDurationIsReachedAndEndsExactlyOnTarget) {
  struct Case {
    float duration, dt;
    int frames;
  };
  // When the duration is no multiple of dt, the frame that passes it counts: 0.25 s at 0.1 s a
  // frame is at 0.2 after two frames and ends on the third. A zero duration still takes one frame.
  const Case cases[] = {{0.5f, 0.1f, 5}, {0.5f, 1 / 60.f, 30}, {1.0f, 0.02f, 50}, {0.7f, 0.1f, 7},
                        {0.25f, 0.1f, 3}, {0.0f, 0.1f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration << " dt " << c.dt);
    GameObject* go = GameObject::Create();
    // Neither start nor target has an exact binary form, so computing start + (target - start)
    // could miss the target by a rounding. The exact comparison below catches that.
    go->transform()->SetPosition({0.1f, 0.3f});
    int completions = 0;
    bool done = false;
    const Vec3 to{0.7f, -1.3f, 0};
    DOMove(go->transform(), to, c.duration).SetEase(Ease::OutCubic).OnComplete([&] {
      ++completions;
      done = true;
    });
    EXPECT_EQ(FramesUntil([&] { return done; }, c.dt), c.frames);
    EXPECT_EQ(go->transform()->position(), to);  // exact, not approximately
    // Further frames would expose a second OnComplete, or a finished tween still being counted.
    engine.RunFrames(3, c.dt);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
  }
}

TEST_F(TweenTest, EasingsStartAndEndExactlyAndHaveTheirShape) {
  // Walks the enum by number, so it relies on the eases having consecutive values from Linear to
  // InOutBounce. An ease placed outside that range is not covered here.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0.0f);
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1.0f);
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
  // Worked by hand from the curves: OutQuad gives 1 - 0.5² = 0.75, InOutQuad at a quarter gives 2
  // × 0.25² = 0.125, and OutCubic gives 1 - 0.5³ = 0.875.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_NEAR(EaseValue(Ease::OutCirc, 0.5f), std::sqrt(0.75f), 1e-6);
  EXPECT_NEAR(EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
  EXPECT_NEAR(EaseValue(Ease::InSine, 0.5f), 1 - std::cos(kPi / 4), 1e-6);
  // Halfway lies in the second arc of the bounce, which has its low point at 0.75; 0.765625 is
  // that plus 1/64.
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 0.5f), 0.765625f, 1e-6);
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);  // pulls back first
  // Overshoot sets how far OutBack swings past the end.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 5), EaseValue(Ease::OutBack, 0.6f) + 0.05f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.0f);
  float peak = 0;
  // Scans 99 points for the highest value, so the check does not depend on where the elastic curve
  // peaks.
  for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseValue(Ease::OutElastic, i / 100.f));
  EXPECT_GT(peak, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTakesTheValueFoundWhenItEnds) {
  float v = 0;
  bool started = false;
  // The tween lives 0.2 s of delay plus 0.5 s of motion, seven frames of 0.1 s in all.
  DOTo([&] { return v; }, [&](float x) { v = x; }, 10, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.2f)
      .OnStart([&] { started = true; });
  engine.Frame(0.1f);
  v = 5;  // changed during the delay: the tween starts from here
  engine.Frame(0.1f);
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(v, 5);
  engine.Frame(0.1f);
  // One fifth of the way from 5 to 10 is 6. Had the start value been read when the tween was made,
  // this would be 10 × 0.2 = 2.
  EXPECT_FLOAT_EQ(v, 6);
  EXPECT_TRUE(tweens.ActiveCount() == 1);
  // Four more frames bring the total to 0.7 s, the delay plus the duration.
  engine.RunFrames(4, 0.1f);
  EXPECT_EQ(v, 10);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
  float v = 0;
  int steps = 0;
  bool done = false;
  auto tw = DOTo([&] { return v; }, [&](float x) { v = x; }, 1, 1.0f)
                .SetEase(Ease::Linear)
                .SetLoops(3)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { done = true; });
  engine.RunFrames(5, 0.25f);  // 1.25 s: second loop, a quarter in
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_EQ(steps, 1);
  // Three loops of 1 s take twelve frames of 0.25 s; five have run, so seven remain.
  EXPECT_EQ(FramesUntil([&] { return done; }, 0.25f), 7);
  // The last loop counts as a step too, besides firing OnComplete. Restart loops end on the
  // target, so v is left at 1 and not back at 0.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(v, 1);

  float y = 0;
  DOTo([&] { return y; }, [&](float x) { y = x; }, 2, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  engine.RunFrames(6, 0.25f);  // 1.5 s: half way back
  EXPECT_FLOAT_EQ(y, 1);
  engine.RunFrames(2, 0.25f);
  EXPECT_EQ(y, 0);  // an even number of yoyo loops ends where it began
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ForeverLoopsIgnoreCompleteAndStopOnKill) {
  float v = 0;
  bool completed = false, killed = false;
  auto tw = DOTo([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
                .SetLoops(-1, LoopType::Yoyo)
                .OnComplete([&] { completed = true; })
                .OnKill([&] { killed = true; });
  // 30 s of 0.5 s loops, sixty passes, without the tween coming to an end.
  engine.RunFrames(300, 0.1f);
  EXPECT_TRUE(tw.IsActive());
  // With no last loop there is no end value to jump to, so Complete leaves the tween running and
  // OnComplete unfired.
  tw.Complete();
  EXPECT_TRUE(tw.IsActive());
  EXPECT_FALSE(completed);
  // -1 stands for endless, so the result cannot be used as a length in seconds without checking
  // for it.
  EXPECT_EQ(tw.Duration(), -1);
  tw.Kill(true);  // no end to complete to: killed where it is
  EXPECT_FALSE(tw.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_TRUE(killed);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
  // These tweens serve as timers. Logging the frame number next to the name pins down when each
  // one ended, not just the order.
  auto value = [this](const char* name, float d) {
    return DOValue(0, 1, d, nullptr).OnComplete([this, name] {
      log.push_back(std::string(name) + "@" + std::to_string(Time::frameCount()));
    });
  };
  auto seq = Sequence::Create();
  // Append starts at the current end, Join at the start of the piece appended last, and Insert at
  // an absolute time. D lies inside the existing span and adds no length, so the total is 0.5 +
  // 0.3 + 0.2 = 1.0.
  seq.Append(value("A", 0.5f))           // 0.0 - 0.5
      .Join(value("B", 0.2f))            // 0.0 - 0.2
      .Append(value("C", 0.3f))          // 0.5 - 0.8
      .Insert(0.1f, value("D", 0.1f))    // 0.1 - 0.2
      .AppendCallback(Note("cb1"))       // 0.8
      .AppendInterval(0.2f)              // 0.8 - 1.0
      .Join(value("E", 0.1f))            // joins the interval: 0.8 - 0.9
      .AppendCallback(Note("cb2"));      // 1.0
  seq.OnComplete(Note("seq"));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 1);  // the children belong to the sequence
  engine.RunFrames(12, 0.1f);
  // Entries that fall on the same moment have a fixed order too: B before D at 0.2 s, C before the
  // callback placed at its end at 0.8 s, and cb2 before the sequence's own OnComplete at 1.0 s.
  EXPECT_EQ(log, (std::vector<std::string>{"B@2", "D@2", "A@5", "C@8", "cb1", "E@9", "cb2", "seq"}));
}

TEST_F(TweenTest, SequenceHandsOverOneProperty) {
  // Two moves of the same object one after the other; a long frame jumps over the boundary.
  GameObject* go = GameObject::Create();
  auto seq = Sequence::Create();
  seq.Append(DOMoveX(go->transform(), 1, 0.5f).SetEase(Ease::Linear))
      .Append(DOMoveX(go->transform(), 0, 0.5f).SetEase(Ease::Linear))
      .Join(DOScale(go->transform(), 3, 0.5f).SetEase(Ease::Linear));
  engine.Frame(0.3f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 0.6f);
  engine.Frame(0.3f);  // 0.6 s: the second move started from the end of the first
  // The first move has to be brought to its end at 1 before the second reads its start. The second
  // is then 0.1 s into 0.5 s, so x is 1 - 0.2 = 0.8; starting from the last drawn 0.6 would give
  // 0.48. The joined scale is at 1 + 2 × 0.2 = 1.4.
  EXPECT_NEAR(go->transform()->position().x, 0.8f, 1e-5);
  EXPECT_NEAR(go->transform()->localScale().x, 1.4f, 1e-5);
  engine.RunFrames(2, 0.3f);
  EXPECT_EQ(go->transform()->position().x, 0);
  EXPECT_EQ(go->transform()->localScale().x, 3);
}

TEST_F(TweenTest, LoopingSequenceReplaysFromItsStart) {
  float v = 0;
  int calls = 0;
  auto seq = Sequence::Create();
  // The callback sits at the very end of the 0.5 s loop, so it has to fire before the sequence
  // wraps round to its start.
  seq.Append(DOTo([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; });
  seq.SetLoops(3);
  engine.RunFrames(6, 0.1f);  // 0.6 s: second loop, 0.1 in
  EXPECT_NEAR(v, 0.2f, 1e-5);
  EXPECT_EQ(calls, 1);
  // Sixteen frames in all, 1.6 s, which covers the three loops of 0.5 s.
  engine.RunFrames(10, 0.1f);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(v, 1);

  // Back and forth forever: values go back down, callbacks fire on the forward passes only.
  float w = 0;
  int forward = 0;
  auto yoyo = Sequence::Create();
  yoyo.Append(DOTo([&] { return w; }, [&](float x) { w = x; }, 1, 1.0f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++forward; });
  yoyo.SetLoops(-1, LoopType::Yoyo);
  engine.RunFrames(15, 0.1f);  // 1.5 s
  EXPECT_NEAR(w, 0.5f, 1e-5);
  engine.RunFrames(10, 0.1f);  // 2.5 s: forward again
  EXPECT_NEAR(w, 0.5f, 1e-5);
  // The callback sits at 1.0 s, where the first forward pass ends. The way back from 1.0 to 2.0 s
  // adds nothing, and the next forward pass reaches it at 3.0 s, which makes two by 3.5 s.
  EXPECT_EQ(forward, 1);
  engine.RunFrames(10, 0.1f);  // 3.5 s
  EXPECT_EQ(forward, 2);
  // An endless tween that refers to w and forward, so it is ended while both still exist.
  yoyo.Kill();
}

TEST_F(TweenTest, NestedSequencesChildLoopsAndCompletingASequence) {
  float v = 0;
  auto inner = Sequence::Create();
  inner.Append(DOTo([&] { return v; }, [&](float x) { v = x; }, 1, 0.2f)
                   .SetEase(Ease::Linear)
                   .SetLoops(2, LoopType::Yoyo)
                   .OnStepComplete(Note("inner-step")))
      .AppendCallback(Note("inner-end"));
  auto outer = Sequence::Create();
  outer.AppendCallback(Note("start"))
      .AppendInterval(0.1f)
      .Append(inner)
      .AppendCallback(Note("outer-end"))
      .AppendInterval(1.0f)
      .AppendCallback(Note("late"));
  outer.SetDelay(0.1f).OnComplete(Note("complete"));
  // 0.1 of interval, 2 × 0.2 for the inner yoyo and 1.0 of interval. The sequence's own 0.1 s
  // delay is not part of its duration.
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  engine.RunFrames(4, 0.1f);  // 0.4 s: 0.2 into the inner sequence, at the top of the yoyo
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "inner-step"}));
  engine.Frame(0.1f);
  // Half of the way back down: 0.1 s into the second 0.2 s loop.
  EXPECT_FLOAT_EQ(v, 0.5f);
  // Completing jumps to the end and fires everything still ahead, in order.
  outer.Complete();
  // The inner tween is a yoyo of two loops, so completing it leaves v at 0, where it began, and
  // not at the tween's target of 1.
  EXPECT_EQ(v, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "inner-step", "inner-step", "inner-end", "outer-end", "late",
                                           "complete"}));
  EXPECT_TRUE(inner.IsComplete());
  EXPECT_FALSE(inner.IsActive());  // ended with the sequence holding it
}

TEST_F(TweenTest, KillCompleteAndTheirCallbacks) {
  GameObject* go = GameObject::Create();
  Transform* t = go->transform();
  // Puts the object back at the origin before each tween, so the cases do not depend on where the
  // one before left it.
  auto make = [&](const std::string& name) {
    t->SetPosition({0, 0});
    return DOMove(t, {1, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete(Note(name + ":complete"))
        .OnKill(Note(name + ":kill"));
  };
  // stop receives the tween's handle; the cases that go through the manager ignore it and find the
  // tween by its target.
  struct Case {
    const char* name;
    std::function<void(Tween&)> stop;
    float x;
    std::vector<std::string> expect;
  };
  // All are stopped at 0.5 s of 1 s. A plain kill leaves x at 0.5 and fires OnKill alone;
  // completing moves x to 1 and fires OnComplete, then OnKill. The tween was started on the
  // Transform, yet the GameObject finds it as well.
  const Case cases[] = {
      {"kill", [](Tween& tw) { tw.Kill(); }, 0.5f, {"kill:kill"}},
      {"killComplete", [](Tween& tw) { tw.Kill(true); }, 1, {"killComplete:complete", "killComplete:kill"}},
      {"complete", [](Tween& tw) { tw.Complete(); }, 1, {"complete:complete", "complete:kill"}},
      {"byObject", [&](Tween&) { EXPECT_EQ(tweens.Kill(go), 1); }, 0.5f, {"byObject:kill"}},
      {"byTransform", [&](Tween&) { EXPECT_EQ(tweens.Complete(t), 1); }, 1,
       {"byTransform:complete", "byTransform:kill"}},
      {"all", [&](Tween&) { tweens.KillAll(true); }, 1, {"all:complete", "all:kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Tween tw = make(c.name);
    engine.RunFrames(5, 0.1f);
    c.stop(tw);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FLOAT_EQ(t->position().x, c.x);
    // Ten frames are enough for a tween that was still running to reach 1, which would fail the
    // cases stopped at 0.5.
    engine.RunFrames(10, 0.1f);  // stays where it was left
    EXPECT_FLOAT_EQ(t->position().x, c.x);
    EXPECT_EQ(log, c.expect);
  }
  // Another target is left alone.
  GameObject* other = GameObject::Create();
  auto tw = DOScale(other->transform(), 2, 1);
  EXPECT_EQ(tweens.Kill(go), 0);
  EXPECT_TRUE(tw.IsActive());
  EXPECT_TRUE(tweens.IsTweening(other));
}

TEST_F(TweenTest, KillByTargetFindsEveryMatchInTheOrderTheyWereMade) {
  GameObject* go = GameObject::Create();
  GameObject* other = GameObject::Create();
  // Just an address to use as a target; its value is not read.
  int key = 0;
  // Interleaved with tweens of other targets; one retargeted after it was made, one moved away.
  DOMove(go->transform(), {1, 0}, 1).OnKill(Note("move"));
  DOScale(other->transform(), 2, 1).OnKill(Note("other"));
  // The last SetTarget decides: this tween is found through go, while the next one can be reached
  // through key alone.
  DOValue(0, 1, 1, nullptr).SetTarget(&key, nullptr).SetTarget(go).OnKill(Note("retargeted"));
  DOValue(0, 1, 1, nullptr).SetTarget(go).SetTarget(&key, nullptr).OnKill(Note("moved away"));
  DOScale(go->transform(), 3, 1).OnKill([&] {
    // Runs inside tweens.Kill(go) and gives go another tween. That one falls to the same call, as
    // the fourth in the count and the last in the log, so the kill must cope with tweens being
    // added while it works.
    log.push_back("scale");
    // Made while the kill runs: the old full walk reached these too.
    DOValue(0, 1, 1, nullptr).SetTarget(go).OnKill(Note("born in a kill"));
  });
  engine.Frame(0.1f);
  EXPECT_TRUE(tweens.IsTweening(go));
  EXPECT_TRUE(tweens.IsTweening(go->transform()));
  EXPECT_EQ(tweens.Kill(go), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"move", "retargeted", "scale", "born in a kill"}));
  EXPECT_FALSE(tweens.IsTweening(go));
  EXPECT_TRUE(tweens.IsTweening(other));
  EXPECT_TRUE(tweens.IsTweening(&key));
  EXPECT_EQ(tweens.Kill(go), 0);

  // Thousands of targets, each killed once, after frames that dropped the finished ones.
  std::vector<GameObject*> many;
  // Odd tweens last 0.05 s and are over after the first frame, even ones last 5 s. Killing by
  // target therefore returns 1 for half of the 3000 and 0 for the rest, 1500 in all.
  for (int i = 0; i < 3000; ++i) {
    many.push_back(GameObject::Create());
    DOMove(many.back()->transform(), {1, 0}, i % 2 ? 0.05f : 5.0f);
  }
  engine.RunFrames(3, 0.1f);
  int killed = 0;
  for (GameObject* g : many) killed += tweens.Kill(g->transform());
  EXPECT_EQ(killed, 1500);
  EXPECT_EQ(tweens.ActiveCount(), 2);  // other's scale and the key's value
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillStartsFromTheCurrentValue) {
  float v = 3;
  // SetRelative makes 1 an offset. Completing during the delay must still read v first, so it ends
  // at 3 + 1 = 4 and not at 1. The address of v is just the key that Complete looks it up by.
  DOTo([&] { return v; }, [&](float x) { v = x; }, 1, 1).SetRelative().SetDelay(5).SetTarget(&v, nullptr);
  EXPECT_EQ(tweens.Complete(&v), 1);
  EXPECT_EQ(v, 4);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCallingIntoIt) {
  GameObject* go = GameObject::Create();
  int calls = 0;
  // Callbacks tend to use the object being animated, so its destruction must end the tween without
  // OnComplete and without OnKill.
  DOMove(go->transform(), {5, 5}, 1.0f)
      .OnUpdate([&] { ++calls; })
      .OnComplete([&] { ++calls; })
      .OnKill([&] { ++calls; });
  engine.RunFrames(3, 0.1f);
  // Taken before Destroy, so any later OnComplete or OnKill shows up as extra calls beyond the
  // single update allowed for below.
  int before = calls;
  Destroy(go);
  engine.RunFrames(20, 0.1f);
  EXPECT_LE(calls, before + 1);  // the frame Destroy was called in still has the object
  EXPECT_EQ(tweens.ActiveCount(), 0);

  // Inside a sequence the dead child is skipped; the rest plays on.
  GameObject* a = GameObject::Create();
  GameObject* b = GameObject::Create();
  bool seqDone = false;
  auto seq = Sequence::Create();
  seq.Append(DOMoveX(a->transform(), 1, 0.5f).OnComplete([&] { ADD_FAILURE() << "dead child called"; }))
      .Join(DOMoveX(b->transform(), 2, 0.5f))
      .OnComplete([&] { seqDone = true; });
  engine.Frame(0.1f);
  Destroy(a);
  // 0.7 s in total, past the 0.5 s of the child that is left, so the sequence has had time to
  // complete.
  engine.RunFrames(6, 0.1f);
  EXPECT_TRUE(seqDone);
  EXPECT_EQ(b->transform()->position().x, 2);

  // With every animated object gone, the sequence goes too: its callbacks would reach dead objects.
  GameObject* brick = GameObject::Create();
  auto orphan = Sequence::Create();
  // The nested sequence animates the same brick, so looking at direct tweens alone is not enough
  // to tell that nothing living remains. The callback is due at 0.7 s, well within the frames run
  // below.
  orphan.Append(DOScale(brick->transform(), 2, 0.5f))
      .Append(Sequence::Create().Append(DOMoveX(brick->transform(), 1, 0.2f)))
      .AppendCallback([&] { ADD_FAILURE() << "called back for a dead brick"; })
      .OnKill([&] { ADD_FAILURE() << "OnKill for a dead brick"; });
  engine.Frame(0.1f);
  Destroy(brick);
  engine.RunFrames(10, 0.1f);
  EXPECT_FALSE(orphan.IsActive());

  // A sequence given a target goes with it.
  GameObject* host = GameObject::Create();
  bool hostSeqDone = false;
  auto owned = Sequence::Create();
  // An interval animates no object, so nothing but SetTarget ties this sequence to host. It would
  // otherwise complete after 0.5 s.
  owned.AppendInterval(0.5f).OnComplete([&] { hostSeqDone = true; }).SetTarget(host);
  Destroy(host);
  engine.RunFrames(10, 0.1f);
  EXPECT_FALSE(hostSeqDone);
  EXPECT_FALSE(owned.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  float scaled = 0, unscaled = 0;
  DOTo([&] { return scaled; }, [&](float x) { scaled = x; }, 1, 0.5f).SetEase(Ease::Linear);
  // SetUpdate(true) puts the tween on unscaled time.
  DOTo([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  engine.Frame(0.1f);
  Time::SetTimeScale(0);
  engine.RunFrames(3, 0.1f);
  // The single frame before the freeze, 0.1 of 0.5 s.
  EXPECT_FLOAT_EQ(scaled, 0.2f);
  EXPECT_FLOAT_EQ(unscaled, 0.8f);  // 0.4 s of real time
  engine.RunFrames(30, 0.1f);
  EXPECT_FLOAT_EQ(scaled, 0.2f);
  EXPECT_EQ(unscaled, 1);
  // At double speed two frames count as 0.4 s, which together with the 0.1 s from before the
  // freeze makes up the full 0.5 s.
  Time::SetTimeScale(2);
  engine.RunFrames(2, 0.1f);
  EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
  float a = 0, b = 0, c = 0;
  int dummyKey = 0;
  // Both tweens are due on the fifth frame, and a goes first because it was made first. Its
  // callback removes b before b gets its turn, and c is started after KillAll, so it survives.
  DOTo([&] { return a; }, [&](float x) { a = x; }, 1, 0.5f).OnComplete([&] {
    log.push_back("a:complete");
    tweens.Kill(&dummyKey);  // b would complete in this very frame
    tweens.KillAll();        // a itself is already on its way out
    DOTo([&] { return c; }, [&](float x) { c = x; }, 1, 0.2f).OnComplete(Note("c:complete"));
  });
  auto tb = DOTo([&] { return b; }, [&](float x) { b = x; }, 1, 0.5f)
                .SetTarget(&dummyKey, nullptr)
                .OnComplete(Note("b:complete"))
                .OnKill(Note("b:kill"));
  engine.RunFrames(5, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:complete", "b:kill"}));
  // b still has the value of an earlier frame: it was killed before this frame's step could take
  // it to 1.
  EXPECT_LT(b, 1);
  // c takes its first step in the frame after it was made, so its 0.2 s need these two frames.
  engine.RunFrames(2, 0.1f);
  EXPECT_EQ(log.back(), "c:complete");
  EXPECT_EQ(c, 1);

  // A tween killing itself from its own update never completes.
  log.clear();
  // Declared ahead of the tween because the callback captures the handle by reference. The
  // assignment is done before the first frame runs the callback.
  Tween self;
  self = DOValue(0, 1, 0.3f, nullptr).OnUpdate([&] { self.Kill(); }).OnComplete(Note("self:complete"));
  engine.RunFrames(5, 0.1f);
  EXPECT_TRUE(log.empty());

  // Completing another tween, and completing itself again, from OnComplete.
  Tween first, second;
  second = DOValue(0, 1, 5, nullptr).OnComplete(Note("second:complete"));
  first = DOValue(0, 1, 0.1f, nullptr).OnComplete([&] {
    log.push_back("first:complete");
    // second is 0.1 s into its 5 s at most, so its OnComplete can come from this call alone.
    // Completing first from inside its own OnComplete must not fire that callback again.
    second.Complete();
    first.Complete();
  });
  engine.Frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"first:complete", "second:complete"}));

  // A sequence killed by one of its own callbacks stops there.
  log.clear();
  Sequence seq = Sequence::Create();
  // With no tweens or intervals between them, the three callbacks all stand at time 0 and come due
  // in the same frame. The kill must stop the walk through them, not just later frames.
  seq.AppendCallback(Note("one")).AppendCallback([&] { seq.Kill(); }).AppendCallback(Note("two"));
  engine.RunFrames(2, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"one"}));
}

TEST_F(TweenTest, NewTweenWaitsForTheNextFrame) {
  float v = 0;
  int frame = 0;
  // The outer tween ends on frame 1 and starts the inner one from its callback. Stepped in that
  // same frame, the inner 0.1 s tween would end on frame 1; frame 2 shows that it waited.
  DOValue(0, 1, 0.1f, nullptr).OnComplete([&] {
    DOTo([&] { return v; }, [&](float x) { v = x; }, 1, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
      frame = static_cast<int>(Time::frameCount());
    });
  });
  engine.RunFrames(3, 0.1f);
  EXPECT_EQ(frame, 2);
}

TEST_F(TweenTest, TransformShortcuts) {
  GameObject* parent = GameObject::Create();
  parent->transform()->SetPosition({10, 0});
  GameObject* go = GameObject::Create("c", parent->transform());
  Transform* t = go->transform();
  DOLocalMove(t, {1, 2}, 0.5f);
  // 450 degrees is more than a full turn. The rotation goes the whole way through 225 and ends at
  // 450, with no wrap to 90 and no shorter path.
  DORotate(t, 450, 0.5f).SetEase(Ease::Linear);
  DOScale(t, Vec3{2, 3, 1}, 0.5f);
  engine.Frame(0.25f);
  EXPECT_FLOAT_EQ(t->localRotation(), 225);
  engine.Frame(0.25f);
  EXPECT_EQ(t->localPosition(), Vec3(1, 2));
  // The parent stands at (10, 0), so local (1, 2) is world (11, 2).
  EXPECT_EQ(t->position(), Vec3(11, 2));
  EXPECT_FLOAT_EQ(t->rotation(), 450);
  EXPECT_EQ(t->localScale(), Vec3(2, 3, 1));

  DOMove(t, {1, 1}, 0.2f).SetRelative();  // by (1, 1) from (11, 2)
  engine.RunFrames(2, 0.1f);
  EXPECT_EQ(t->position(), Vec3(12, 3));

  Color col{0.2f, 0.4f, 0.6f, 1};
  // Fades alpha alone; the three colour channels must come out exactly as they went in.
  DOFade([&] { return col; }, [&](Color x) { col = x; }, 0, 0.2f);
  engine.RunFrames(2, 0.1f);
  EXPECT_EQ(col, Color(0.2f, 0.4f, 0.6f, 0));
  DOColor([&] { return col; }, [&](Color x) { col = x; }, Color::White(), 0.2f).SetEase(Ease::Linear);
  engine.Frame(0.1f);
  // Halfway to white: red from 0.2 to 1 is at 0.6, and alpha from the faded 0 to 1 is at 0.5.
  EXPECT_NEAR(col.r, 0.6f, 1e-5);
  EXPECT_NEAR(col.a, 0.5f, 1e-5);
  engine.Frame(0.1f);
  EXPECT_EQ(col, Color::White());
}

TEST_F(TweenTest, JumpHopsAndLandsOnTarget) {
  Transform* t = GameObject::Create()->transform();
  DOJump(t, {2, 0}, 1.5f, 2, 1.0f).SetEase(Ease::Linear);
  float peak = 0;
  std::vector<float> ys;
  for (int i = 0; i < 20; ++i) {
    engine.Frame(0.05f);
    ys.push_back(t->position().y);
    peak = std::max(peak, t->position().y);
  }
  // ys[3] is the height after four frames, 0.2 s. Each hop is a parabola of height × 4p(1 - p),
  // here 1.5 × 4 × 0.4 × 0.6 = 1.44.
  EXPECT_NEAR(ys[3], 1.5f * 4 * 0.4f * 0.6f, 1e-5);  // a fifth of the way: 0.4 into the first hop
  EXPECT_NEAR(ys[9], 0, 1e-5);                       // landing between the two hops
  // The top of the first hop falls at 0.25 s, exactly on the fifth frame, so the sampled peak is
  // the full jump height.
  EXPECT_NEAR(peak, 1.5f, 1e-5);
  EXPECT_EQ(t->position(), Vec3(2, 0));
}

TEST_F(TweenTest, ShakeMovesAroundAndSettlesBackDeterministically) {
  auto run = [&](uint32_t seed) {
    uint32_t s = seed;
    // The state s is copied into the function, which keeps it between calls and stays valid after
    // run returns. Each run starts again from its seed, which is what makes the paths comparable.
    tweens.SetRandom([s]() mutable {
      // Relies on unsigned arithmetic wrapping at 32 bits.
      s = s * 1664525u + 1013904223u;
      // Dropping the low 8 bits leaves a 24-bit number, which a float holds exactly; the division
      // maps it to 0 to 1, both ends included.
      return (s >> 8) / 16777215.0f;
    });
    Transform* t = GameObject::Create()->transform();
    t->SetLocalPosition({1, 1});
    DOShakePosition(t, 0.5f, {0.3f, 0.3f, 0}, 20);
    std::vector<Vec3> path;
    float far = 0;
    for (int i = 0; i < 5; ++i) {
      engine.Frame(0.1f);
      path.push_back(t->localPosition());
      far = std::max(far, Vec3::Distance(t->localPosition(), {1, 1}));
    }
    EXPECT_GT(far, 0.05f);
    // Limits the length of the offset, not each axis by itself: 0.3 on both x and y would be about
    // 0.42 away.
    EXPECT_LE(far, 0.3f + 1e-5f);
    // Five frames of 0.1 s use up the 0.5 s, so the last sample is the resting place, exactly.
    EXPECT_EQ(t->localPosition(), Vec3(1, 1));
    return path;
  };
  auto p1 = run(7), p2 = run(7), p3 = run(8);
  EXPECT_EQ(p1, p2);
  EXPECT_NE(p1, p3);
}

TEST_F(TweenTest, PausedTweenHoldsAndEngineTeardownCallsNothing) {
  float v = 0;
  auto tw = DOTo([&] { return v; }, [&](float x) { v = x; }, 1, 0.5f).SetEase(Ease::Linear);
  engine.Frame(0.1f);
  tw.Pause();
  engine.RunFrames(10, 0.1f);
  // The ten paused frames add no time. After Play the next frame goes on from 0.1 to 0.2 s, which
  // gives 0.4.
  EXPECT_FLOAT_EQ(v, 0.2f);
  EXPECT_FALSE(tw.IsPlaying());
  tw.Play();
  engine.Frame(0.1f);
  EXPECT_FLOAT_EQ(v, 0.4f);

  bool called = false;
  Tween kept;
  {
    // While this second engine exists, new tweens go to its manager. Leaving the scope destroys it
    // with the tween unfinished, which must fire neither callback and leave the handle inactive.
    Engine inner;
    kept = DOValue(0, 1, 1, nullptr).OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    inner.Frame(0.1f);
  }
  EXPECT_FALSE(called);
  EXPECT_FALSE(kept.IsActive());
  kept.SetDelay(1).Kill();  // a handle outliving its engine is harmless
  // With the inner engine gone, the lookup finds the fixture's manager again.
  EXPECT_EQ(TweenManager::Find(), &tweens);
}

}  // namespace
