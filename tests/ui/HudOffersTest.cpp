#include <algorithm>
#include <vector>

#include "engine/ui/Text.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/BallSpeedAccelerator.h"
#include "game/meta/AppRewardAd.h"
#include "game/ui/GameAdFreeBall.h"
#include "game/ui/GameHud.h"
#include "game/ui/SpeedUpIndicator.h"
#include "game/ui/dialogs/VideoOfferButton.h"
#include "tests/flow/SceneFixture.h"

namespace {

const char* kLevel = R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
  "bricks": [{"type": 1, "x": 3, "y": 7, "life": 500, "brickColor": "Green"}]})";

class HudOffersTest : public SceneFixture {
 protected:
  void TearDown() override {
    AppRewardAd::service = {};
    SceneFixture::TearDown();
  }
  GameAdFreeBall& FreeBall() { return *scene_.hud->gameAdFreeBall; }
};

// The +10 balls offer: hidden without a video, shown when one is ready, paid once, and back only in
// the next game.
TEST_F(HudOffersTest, FreeBallsAreOfferedWithAVideoAndPaidOnceAGame) {
  Play(kLevel);
  EXPECT_FALSE(FreeBall().Offered()) << "no advert service: no video, no button";

  bool ready = false;
  std::vector<AdViewIDType> shown;
  AppRewardAd::service.isReady = [&](AdViewIDType v) { return ready && v == AdViewIDType::AddBall; };
  AppRewardAd::service.show = [&](AdViewIDType v, std::function<void()> onRewarded) {
    shown.push_back(v);
    onRewarded();
  };
  ready = true;
  AppRewardAd::ReadinessChanged(AdViewIDType::Revive);
  EXPECT_FALSE(FreeBall().Offered()) << "another placement's video";
  AppRewardAd::ReadinessChanged(AdViewIDType::AddBall);
  ASSERT_TRUE(FreeBall().Offered());
  EXPECT_EQ(FreeBall().rewardBallText->text.substr(FreeBall().rewardBallText->text.size() - 3), "+10");

  const int before = cannon().ballCount;
  FreeBall().adRewardButton->OnClick();
  EXPECT_EQ(shown, (std::vector<AdViewIDType>{AdViewIDType::AddBall}));
  EXPECT_EQ(cannon().ballCount, before + GameAdFreeBall::adRewardBall);
  EXPECT_FALSE(FreeBall().Offered());
  AppRewardAd::ReadinessChanged(AdViewIDType::AddBall);
  EXPECT_FALSE(FreeBall().Offered()) << "once a game";
  FreeBall().OnVideoRewarded();  // a late second reward pays nothing
  EXPECT_EQ(cannon().ballCount, before + GameAdFreeBall::adRewardBall);

  Play(kLevel);
  EXPECT_TRUE(FreeBall().Offered()) << "a new game offers it again";
  ready = false;
  AppRewardAd::ReadinessChanged(AdViewIDType::AddBall);
  EXPECT_FALSE(FreeBall().Offered());
}

// The badge shows at each speed-up of a long volley (10 s and 15 s) and goes 1.5 s after each.
TEST_F(HudOffersTest, TheSpeedUpBadgeShowsAtEachSpeedUp) {
  Play(kLevel);
  SpeedUpIndicator& badge = *scene_.hud->speedUp;
  BallSpeedAccelerator& accel = *controller().ballSpeedAccelerator;
  ASSERT_EQ(badge.accelerator, &accel);
  BallBase* b = cannon().AddTempBallToWork(BallSpecies::Common);
  b->transform()->SetPosition({0, 1, 0});
  b->Hit({1, 0});  // level between the walls: it never comes home by itself
  accel.StartWork();
  engine().RunFrames(60 * 9 + 50, kFrame);
  EXPECT_FALSE(badge.Shown());
  engine().RunFrames(20, kFrame);  // 10.0 s passed
  EXPECT_TRUE(badge.Shown());
  engine().RunFrames(60 * 2, kFrame);
  EXPECT_FALSE(badge.Shown());
  engine().RunFrames(60 * 3, kFrame);  // past 15 s
  EXPECT_EQ(accel.speedUpStep, 2);
  EXPECT_TRUE(badge.Shown());
  accel.Reset();
  engine().RunFrames(1, kFrame);
  EXPECT_FALSE(badge.Shown());
}

}  // namespace
