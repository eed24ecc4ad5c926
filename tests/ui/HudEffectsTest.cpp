#include <cmath>
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/BallSpeedAccelerator.h"
#include "game/flow/ScoreController.h"
#include "game/framework/Palette.h"
#include "game/framework/transform/ZerrowTransformEffect.h"
#include "game/ui/GameWinBanner.h"
#include "game/ui/SpeedUpIndicator.h"
#include "game/ui/anim/UiEffectSequences.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialog/DialogTemplates.h"
#include "game/ui/dialog/TipsDialog.h"
#include "tests/ui/HudFixture.h"

namespace {

// Plain bricks high up: nothing on the board moves by itself, and the game never ends by itself.
const char* kLevel = R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
  "bricks": [{"type": 1, "x": 3, "y": 7, "life": 500, "brickColor": "Green"}]})";

class HudEffectsTest : public HudFixture {
 protected:
  void TearDown() override {
    eng::Time::SetTimeScale(1);
    Dialog::ResetAll();
    HudFixture::TearDown();
  }
  // Counts the plays of an effect from now on (its start event).
  int& CountPlays(ZerrowTransformEffect* effect) {
    int& n = plays_[effect];
    effect->ins_beforePlayingTheEffectEvent = true;
    effect->beforePlayingEvent.push_back([&n] { ++n; });
    return n;
  }
  void Seconds(float s) { engine().RunFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
  static bool Near(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
  }
  eng::Text& Star(int i) { return *hud().starEffect(i)->gameObject()->GetComponent<eng::Text>(); }

  std::map<ZerrowTransformEffect*, int> plays_;
};

// A star lights by its own sequence: it grows from nothing past its size, glowing pale, and settles at
// full size in gold. It plays once per lighting: a higher score with the star already lit does not
// replay it, a star taken back by a lower score is dimmed at once, and lit again it plays again.
TEST_F(HudEffectsTest, AStarLitAtTwoThirdsPlaysItsEffectOnceAndTheFirstReplaysAtANewGame) {
  Play(kLevel);
  auto& score = ScoreController::Instance();
  score.maxScore = 300;
  int& first = CountPlays(hud().starEffect(0));
  int& second = CountPlays(hud().starEffect(1));
  int& third = CountPlays(hud().starEffect(2));
  Seconds(0.5f);

  score.totalScore = 199;
  engine().Frame(kFrame);
  EXPECT_EQ(second, 0) << "below two thirds";
  score.totalScore = 200;
  engine().Frame(kFrame);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(hud().starShown(1));
  engine().Frame(kFrame);
  EXPECT_LT(Star(1).rectTransform()->scale, 0.5f) << "it grows from nothing";
  EXPECT_GT(Star(1).color.b, Palette::Gold.b) << "a pale glow first";
  // Past its size, then settled.
  float biggest = 0;
  for (int f = 0; f < 30; ++f) {
    engine().Frame(kFrame);
    biggest = std::max(biggest, Star(1).rectTransform()->scale);
  }
  EXPECT_GT(biggest, 1.02f);
  EXPECT_LT(biggest, 1.3f) << "a small overshoot";
  EXPECT_FALSE(hud().starEffect(1)->IsPlaying());
  EXPECT_FLOAT_EQ(Star(1).rectTransform()->scale, 1.0f);
  EXPECT_TRUE(Near(Star(1).color, Palette::Gold));

  score.totalScore = 250;
  Seconds(0.5f);
  EXPECT_EQ(second, 1) << "already lit";
  score.totalScore = 120;  // an undone turn
  engine().Frame(kFrame);
  EXPECT_FALSE(hud().starShown(1));
  EXPECT_EQ(Star(1).color, Palette::TextDim);
  EXPECT_FLOAT_EQ(Star(1).rectTransform()->scale, 1.0f);
  score.totalScore = 210;
  engine().Frame(kFrame);
  EXPECT_EQ(second, 2) << "lit again";
  EXPECT_EQ(first, 0) << "the first star stays lit through a game";
  EXPECT_EQ(third, 0);

  // A new game dims the others at once and lights the first star again.
  engine().Frame(kFrame);
  Play(kLevel);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(hud().starEffect(1)->IsPlaying()) << "taken back mid-effect";
  EXPECT_EQ(Star(1).color, Palette::TextDim);
  EXPECT_LT(Star(0).rectTransform()->scale, 0.5f);
  Seconds(UiEffectSequences::kStarSeconds + 0.1f);
  EXPECT_FLOAT_EQ(Star(0).rectTransform()->scale, 1.0f);
  EXPECT_TRUE(Near(Star(0).color, Palette::Gold));
}

// At each speed-up the badge comes in by its effect: dropping into place from a little above while it
// grows from 60 % to its size.
TEST_F(HudEffectsTest, TheSpeedUpBadgeComesInByItsEffectAtEachSpeedUp) {
  Play(kLevel);
  SpeedUpIndicator& badge = *hud().speedUp;
  ASSERT_NE(badge.speedUpTransformEffect, nullptr);
  int& plays = CountPlays(badge.speedUpTransformEffect);
  eng::RectTransform* rt = badge.speedUp->GetComponent<eng::RectTransform>();
  const eng::Vec2 home = rt->anchoredPosition;
  BallSpeedAccelerator& accel = *controller().ballSpeedAccelerator;
  BallBase* b = cannon().AddTempBallToWork(BallSpecies::Common);
  b->transform()->SetPosition({0, 1, 0});
  b->Hit({1, 0});  // level between the walls: it never comes home by itself
  accel.StartWork();
  Seconds(9.9f);
  EXPECT_EQ(plays, 0);
  engine().RunUntil([&] { return badge.Shown(); }, 60, kFrame);
  ASSERT_TRUE(badge.Shown());
  EXPECT_EQ(plays, 1);
  EXPECT_GT(rt->anchoredPosition.y, home.y + UiEffectSequences::kSpeedUpDrop * 0.5f);
  EXPECT_LT(rt->scale, 0.8f);
  Seconds(UiEffectSequences::kSpeedUpSeconds + 0.1f);
  EXPECT_FALSE(badge.speedUpTransformEffect->IsPlaying());
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, home.y);
  EXPECT_FLOAT_EQ(rt->scale, 1.0f);
  EXPECT_EQ(plays, 1) << "once for the first speed-up";

  engine().RunUntil([&] { return accel.speedUpStep == 2; }, 60 * 6, kFrame);
  EXPECT_TRUE(badge.Shown());
  EXPECT_EQ(plays, 2) << "again for the second";
  EXPECT_LT(rt->scale, 0.8f);
  accel.Reset();
  engine().Frame(kFrame);
  EXPECT_FALSE(badge.Shown());
  EXPECT_FALSE(badge.speedUpTransformEffect->IsPlaying()) << "hidden mid-effect, it stops";
}

// The victory banner enters, holds, leaves (shrinking and fading) and removes itself, on real time,
// so a game held at time scale 0 does not keep it on screen.
TEST_F(HudEffectsTest, TheVictoryBannerEntersHoldsLeavesAndGoesOnRealTime) {
  Play(kLevel);
  controller().GameEnd(true);
  engine().Frame(kFrame);
  eng::Time::SetTimeScale(0);
  engine().Frame(kFrame);
  GameWinBanner* banner = hud().WinBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->enter->IsPlaying());
  EXPECT_FALSE(banner->Leaving());
  Seconds(1.0f);
  EXPECT_GT(banner->banner->scale, 1.0f) << "swelling";
  EXPECT_GT(banner->lightMid->scale, 0.99f);
  Seconds(0.75f);
  EXPECT_FALSE(banner->Leaving()) << "holding";
  EXPECT_FLOAT_EQ(banner->banner->scale, 1.0f);
  EXPECT_FLOAT_EQ(banner->root->scale, 1.0f);
  EXPECT_FLOAT_EQ(banner->light->scale, 1.3f);
  const float ribbonAlpha = banner->banner->GetComponent<eng::Image>()->color.a;
  engine().RunUntil([&] { return banner->Leaving(); }, 60, kFrame);
  ASSERT_TRUE(banner->Leaving());
  Seconds(UiEffectSequences::kWinLeaveSeconds * 0.8f);
  ASSERT_EQ(hud().WinBanner(), banner);
  EXPECT_LT(banner->root->scale, 0.8f);
  EXPECT_LT(banner->banner->GetComponent<eng::Image>()->color.a, ribbonAlpha);
  EXPECT_LT(banner->label->color.a, 1.0f);
  Seconds(UiEffectSequences::kWinLeaveSeconds * 0.2f + 0.1f);
  EXPECT_EQ(hud().WinBanner(), nullptr);
}

// A window opening over the banner sends it away at once, and it goes all the same.
TEST_F(HudEffectsTest, AWindowOpeningOverTheVictoryBannerSendsItAwayAtOnce) {
  Play(kLevel);
  controller().GameEnd(true);
  engine().RunFrames(2, kFrame);
  GameWinBanner* banner = hud().WinBanner();
  ASSERT_NE(banner, nullptr);
  Seconds(0.4f);
  DialogTemplates::RegisterAll();
  ASSERT_NE(TipsDialog::ShowDialog("Well played"), nullptr);
  engine().Frame(kFrame);
  EXPECT_TRUE(banner->Leaving());
  EXPECT_FALSE(banner->enter->IsPlaying());
  Seconds(UiEffectSequences::kWinLeaveSeconds + 0.1f);
  EXPECT_EQ(hud().WinBanner(), nullptr);
}

}  // namespace
