/*
 * Checks how dialogs animate in and out, mostly at time scale 0 where game time stands still. Each
 * test opens a dialog, steps a few frames to catch the animation part-way, then settles and checks
 * the end state. Weak handles are used where the dialog is expected to be destroyed, since they
 * can still be asked afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/DialogTestSupport.h"

using namespace eng;
using namespace dialogtest;

namespace {
class DialogAnimationTest : public DialogFixture {
 protected:
  static float FrameAlpha(Dialog* d) { return CanvasGroup::AlphaOf(d->frameImage->gameObject()); }
};
}  // namespace

// The game stands at time scale 0 while paused or while an advert plays; dialogs must still open
// and close.
TEST_F(DialogAnimationTest, ScaleInStartsFromNothingAndEndsWholeAtTimeScaleZero) {
  Time::SetTimeScale(0);
  ProbeDialog* d = Open("Plain");
  // Read before the test steps any frame, so the dialog must take its starting pose on opening or
  // it would flash at full size.
  EXPECT_EQ(d->frameImage->scale, 0.0f);
  EXPECT_EQ(FrameAlpha(d), 0.0f);
  engine.RunFrames(15);  // 0.25 s: the back-out curve is past its end, swinging back
  EXPECT_GT(d->frameImage->scale, 1.0f);
  EXPECT_EQ(FrameAlpha(d), 1.0f);  // the fade takes 0.15 s
  Settle();
  EXPECT_EQ(d->frameImage->scale, 1.0f);
  EXPECT_FALSE(d->mainTween.IsActive());
}

TEST_F(DialogAnimationTest, ShowDelayHoldsTheScaleIn) {
  struct Late : ProbeDialog {
    float SetShowDelay() override { return 0.3f; }
  };
  Register<Late>("Late");
  Dialog* d = Open("Late");
  // 15 frames are 0.25 s, still inside the 0.3 s delay.
  engine.RunFrames(15);
  EXPECT_EQ(d->frameImage->scale, 0.0f);
  Settle();
  EXPECT_EQ(d->frameImage->scale, 1.0f);
  // Late is a type local to this test, so its template is not left registered.
  Templates::Unregister(DialogUtil::TemplateName("Late"));
}

TEST_F(DialogAnimationTest, FadeOutFinishesAndRemovesTheDialogAtTimeScaleZero) {
  Time::SetTimeScale(0);
  Weak<Dialog> d = Open("Fading");
  Settle();
  bool done = false;
  d->Close([&] { done = true; }, true);
  // A closing dialog stops counting as showing at once, although its object lives on until the
  // fade ends and the callback comes later still.
  EXPECT_FALSE(Dialog::HasDialogShowing());
  EXPECT_FALSE(done);
  engine.RunFrames(6);
  ASSERT_TRUE(d.get());
  float mid = CanvasGroup::AlphaOf(d->gameObject());
  EXPECT_GT(mid, 0.0f);
  EXPECT_LT(mid, 1.0f);
  Settle();
  EXPECT_TRUE(done);
  EXPECT_FALSE(d.get());
}

TEST_F(DialogAnimationTest, BannerDropsInFromAboveAndFadesOutAtTimeScaleZero) {
  Time::SetTimeScale(0);
  auto* d = dynamic_cast<BannerDialog*>(DialogUtil::ShowDialogWithContext("Banner", ProbeContext{}, true));
  ASSERT_NE(d, nullptr);
  RectTransform* frame = d->frameImage;
  EXPECT_GT(frame->anchoredPosition.y, Dialog::kDesignHeight * 0.5f);  // starts above the screen
  EXPECT_EQ(FrameAlpha(d), 0.0f);
  // The dip lies somewhere within the drop, so the minimum is tracked over every frame; the end
  // position alone would not show it.
  float lowest = frame->anchoredPosition.y;
  for (int i = 0; i < 45; ++i) {
    engine.Frame(1 / 60.0f);
    lowest = std::min(lowest, frame->anchoredPosition.y);
  }
  EXPECT_LT(lowest, 0.0f);  // dips below its place
  EXPECT_EQ(frame->anchoredPosition.y, 0.0f);
  EXPECT_EQ(FrameAlpha(d), 1.0f);
  EXPECT_FLOAT_EQ(d->background->color.a, 0.7f);

  Weak<Dialog> weak(d);
  d->Close();
  engine.RunFrames(10);
  ASSERT_TRUE(weak.get());
  EXPECT_LT(d->canvasGroup->alpha, 1.0f);
  Settle();
  EXPECT_FALSE(weak.get());
}

TEST_F(DialogAnimationTest, DestroyedMidAnimationLeavesNothingRunning) {
  Weak<Dialog> d = Open("Fading");
  engine.RunFrames(5);
  // Destroyed directly, without Close, about 0.08 s into the opening animation; the dialog must
  // still leave the set of showing ones.
  Destroy(d->gameObject());
  engine.RunFrames(45);  // tweens of a gone dialog must not touch it
  EXPECT_FALSE(d.get());
  EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(DialogAnimationTest, DialogCanvasKeepsTheWholeDesignAreaOnEveryScreenShape) {
  struct Case {
    int w, h;
  } cases[] = {{540, 960}, {1080, 2400}, {720, 1280}, {1536, 2048}, {1200, 900}};
  // Two shapes are 9:16, 1080x2400 is narrower and the last two are wider, so each side gets its
  // turn as the one that limits the fit.
  for (auto [w, h] : cases) {
    Engine::Service<Camera>().SetViewport(w, h);
    Dialog* d = Open("Plain");
    Vec2 size = d->GetComponent<Canvas>()->size();
    EXPECT_GE(size.x, Dialog::kDesignWidth - 0.01f) << w << "x" << h;
    EXPECT_GE(size.y, Dialog::kDesignHeight - 0.01f) << w << "x" << h;
    // and no more than needed: one side matches the design exactly
    EXPECT_TRUE(std::abs(size.x - Dialog::kDesignWidth) < 0.01f || std::abs(size.y - Dialog::kDesignHeight) < 0.01f);
    d->Close(false);
  }
}
