#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/IBoardGame.h"
#include "game/flow/ScoreController.h"
#include "game/ui/GameHud.h"
#include "game/ui/GameWinBanner.h"
#include "game/ui/RewardCoin.h"
#include "tests/flow/SceneFixture.h"

namespace {

const char* kLevel = R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
  "bricks": [{"type": 1, "x": 3, "y": 6, "life": 50, "brickColor": "Green"}]})";

class RewardCoinTest : public SceneFixture {
 protected:
  RewardCoin& counter() { return *scene_.hud->rewardCoin; }
  // Frames until `seconds` have passed, counting how often the counter started sliding in and how
  // often it came all the way back out.
  void Watch(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      const bool wasShown = counter().Shown();
      const float wasSlid = counter().SlideProgress();
      engine().RunFrames(1, kFrame);
      if (counter().Shown() && !wasShown) ++slidesIn;
      if (wasSlid > 0 && counter().SlideProgress() == 0) ++slidesOut;
    }
  }
  // A coin monster's death: the board hands its coin to the game.
  void Reward(int coins, eng::Vec3 from) {
    const bool wasShown = counter().Shown();
    BrickZone::Game().RewardCoins(coins, from);
    if (counter().Shown() && !wasShown) ++slidesIn;
  }
  int slidesIn = 0, slidesOut = 0;
};

TEST_F(RewardCoinTest, TwoCoinsSlideTheCounterInOnceAndOutOnceAfterBothLanded) {
  Play(kLevel);
  ASSERT_EQ(RewardCoin::Instance(), &counter());
  ASSERT_EQ(counter().SlideProgress(), 0);
  // Two coin monsters die a moment apart.
  Reward(1, {-1, 1, 0});
  EXPECT_EQ(ScoreController::Instance().Coins, 1);  // counted at once
  Watch(0.4f);
  EXPECT_EQ(counter().SlideProgress(), 1);
  Reward(1, {1, 2, 0});
  EXPECT_EQ(ScoreController::Instance().Coins, 2);
  EXPECT_EQ(counter().remain, 2);
  Watch(0.8f);  // the first has landed, the second is still flying: the counter stays
  EXPECT_EQ(counter().remain, 1);
  EXPECT_EQ(counter().SlideProgress(), 1);
  EXPECT_EQ(counter().coinTxt->text, "+2");
  Watch(1.5f);
  EXPECT_EQ(counter().remain, 0);
  EXPECT_EQ(slidesIn, 1);
  EXPECT_EQ(slidesOut, 1);
  EXPECT_FALSE(counter().Shown());
}

TEST_F(RewardCoinTest, ANewGameWhileACoinFliesHidesTheCounterAndKeepsNothingFlying) {
  Play(kLevel);
  BrickZone::Game().RewardCoins(3, {0, 1, 0});
  Watch(0.1f);
  ASSERT_TRUE(counter().Shown());
  Play(kLevel);  // restart mid-flight
  EXPECT_FALSE(counter().Shown());
  EXPECT_EQ(counter().remain, 0);
  EXPECT_EQ(counter().SlideProgress(), 0);
  EXPECT_EQ(counter().coinTxt->text, "+0");
  Watch(2.0f);
  EXPECT_EQ(counter().SlideProgress(), 0);
  EXPECT_EQ(counter().remain, 0);
  // The next coin slides the counter in and out again as usual.
  BrickZone::Game().RewardCoins(1, {0, 1, 0});
  Watch(2.0f);
  EXPECT_EQ(counter().coinTxt->text, "+1");
  EXPECT_EQ(counter().SlideProgress(), 0);
}

TEST_F(RewardCoinTest, AWonGamePlaysTheVictoryBannerOnceAndItRemovesItself) {
  Play(R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
    "bricks": [{"type": 1, "x": 3, "y": 2, "life": 1, "brickColor": "Green"}]})");
  EXPECT_EQ(scene_.hud->WinBanner(), nullptr);
  controller().GameEnd(true);
  engine().RunFrames(2, kFrame);
  GameWinBanner* banner = scene_.hud->WinBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->banner->scale, 0);
  engine().RunFrames(static_cast<int>(0.8f / kFrame), kFrame);
  EXPECT_GT(banner->banner->scale, 1.0f);  // swelling
  engine().RunFrames(static_cast<int>(2.0f / kFrame), kFrame);
  EXPECT_EQ(scene_.hud->WinBanner(), nullptr);
}

}  // namespace
