#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/ui/UIRaycast.h"
#include "game/meta/AppRewardAd.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/dialogs/BonusReviveDialog.h"
#include "game/ui/dialogs/GameDialogs.h"
#include "game/ui/dialogs/ReviveDialog.h"
#include "tests/ui/GameDialogTestSupport.h"

namespace {

class ReviveDialogTest : public GameDialogFixture {
 protected:
  ReviveDialog* Open(int used = 0) {
    GameDialogs::ShowRevive(used, [this] { ++accepted; }, [this] { ++refused; });
    auto* d = dynamic_cast<ReviveDialog*>(Dialog::GetShowingDialog(ReviveDialog::kName));
    // Past the fade-in of the pay button.
    Seconds(ReviveDialog::kCoinButtonDelay + ReviveDialog::kCoinButtonFade + 0.2f);
    return d;
  }
  void TearDown() override {
    AppRewardAd::service = {};
    GameDialogFixture::TearDown();
  }
  int Coins() { return CurrencyManager::Instance().Coins(); }
  // The screen point of a button's centre moved by `offset` canvas units.
  static eng::Vec2 PointOf(eng::Button* b, eng::Vec2 offset = {0, 0}) {
    auto* rt = b->gameObject()->GetComponent<eng::RectTransform>();
    return rt->canvas()->CanvasToScreen().Apply(rt->rect().center() + offset);
  }
  void Tap(eng::Vec2 p) {
    input.PressAt(p);
    engine.Frame(1 / 60.0f);
    input.ReleaseAt(p);
    engine.Frame(1 / 60.0f);
  }
  int accepted = 0, refused = 0;
};

// The tip's OK button lies right over the pay button: a tap meant for OK that lands after the tip
// closed itself must neither pay nor, with too few coins, open the tip again.
TEST_F(ReviveDialogTest, ATapMeantForAClosingTipNeverReachesThePayButton) {
  struct Case {
    const char* name;
    int coins;
    float late;  // seconds after the close the tap lands; below 0: pressed before, lifted after
  };
  const Case cases[] = {
      {"enough coins, one frame late", 105, 1 / 60.0f},     {"enough coins, a fifth of a second late", 105, 0.2f},
      {"enough coins, half a second late", 100, 0.5f},      {"enough coins, pressed before the close", 105, -1},
      {"too few coins, one frame late", 50, 1 / 60.0f},     {"too few coins, half a second late", 50, 0.5f},
      {"too few coins, pressed before the close", 50, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrencyManager::Instance().SetCoins(c.coins);
    accepted = refused = 0;
    ReviveDialog* d = Open();
    ASSERT_NE(d, nullptr);
    eng::Weak<Dialog> tip = TipsDialog::ShowDialog(c.coins < ReviveDialog::kRevivePrice ? ReviveDialog::kNoCoinsTip
                                                                                         : "Bricks ahead");
    ASSERT_TRUE(tip.get());
    Frames(40);
    const eng::Vec2 ok = PointOf(tip->gameObject()->GetComponentInChildren<eng::Button>());
    if (c.late < 0) {
      input.PressAt(ok);
      engine.Frame(1 / 60.0f);
    }
    ASSERT_TRUE(engine.RunUntil([&] { return !tip.get(); }, 4 * 60));
    // Now the pay button is what lies under that point.
    ASSERT_NE(eng::UIRaycast::Raycast(ok), nullptr);
    EXPECT_EQ(eng::UIRaycast::Raycast(ok)->GetComponentInParent<eng::Button>(), d->coinFullBtn);
    if (c.late < 0) {
      Frames(10);
      input.ReleaseAt(ok);
      engine.Frame(1 / 60.0f);
    } else {
      Seconds(c.late - 1 / 60.0f);
      Tap(ok);
    }
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(TopTip(), nullptr);
    EXPECT_EQ(Showing(ReviveDialog::kName), 1);

    // A tap once the screen has stood still is the player's own.
    Seconds(1);
    Tap(ok);
    if (c.coins >= ReviveDialog::kRevivePrice) {
      EXPECT_EQ(Coins(), c.coins - ReviveDialog::kRevivePrice);
      EXPECT_EQ(accepted, 1);
    } else {
      EXPECT_EQ(Coins(), c.coins);
      ASSERT_NE(TopTip(), nullptr);
      EXPECT_EQ(TopTip()->dialogContext.tipsContext, ReviveDialog::kNoCoinsTip);
    }
    Dialog::CloseAllDialogs(false);
    Frames();
  }
}

// Coins are spent only by a tap that began and ended on the pay button.
TEST_F(ReviveDialogTest, ThePayButtonTakesOnlyATapThatBeganAndEndedOnIt) {
  struct Case {
    const char* name;
    eng::Vec2 from, to;  // offsets from the pay button's centre, canvas units
    bool pays;
  };
  const Case cases[] = {
      {"pressed on it, lifted beside it", {0, 0}, {200, 0}, false},
      {"pressed beside it, lifted on it", {200, 0}, {0, 0}, false},
      {"pressed below it, slid up onto it", {0, -100}, {0, 0}, false},
      {"pressed and lifted on it", {0, 0}, {60, 10}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrencyManager::Instance().SetCoins(200);
    accepted = 0;
    ReviveDialog* d = Open();
    ASSERT_NE(d, nullptr);
    input.PressAt(PointOf(d->coinFullBtn, c.from));
    engine.Frame(1 / 60.0f);
    for (int i = 0; i < 5; ++i) {
      input.MoveTo(PointOf(d->coinFullBtn, c.to));
      engine.Frame(1 / 60.0f);
    }
    input.ReleaseAt(PointOf(d->coinFullBtn, c.to));
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(Coins(), c.pays ? 200 - ReviveDialog::kRevivePrice : 200);
    EXPECT_EQ(accepted, c.pays ? 1 : 0);
    Dialog::CloseAllDialogs(false);
    Frames();
  }
}

TEST_F(ReviveDialogTest, PayingIsChargedOnceHoweverOftenThePayButtonIsPressed) {
  CurrencyManager::Instance().SetCoins(500);
  ReviveDialog* d = Open();
  ASSERT_NE(d, nullptr);
  eng::Weak<ReviveDialog> weak(d);
  // Two presses reach the dialog before it has gone (a double tap in one frame), then a click.
  d->OnReviveCoinClick(ReviveDialog::kRevivePrice);
  d->OnReviveCoinClick(ReviveDialog::kRevivePrice);
  if (ReviveDialog* still = weak.get()) Click(still->coinFullBtn);
  EXPECT_EQ(Coins(), 500 - ReviveDialog::kRevivePrice);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(refused, 0);
  // Declining after paying changes nothing either.
  if (ReviveDialog* still = weak.get()) still->OnClose();
  Frames();
  EXPECT_EQ(refused, 0);
  EXPECT_FALSE(weak.get());
  EXPECT_EQ(Showing(ReviveDialog::kName), 0);
}

TEST_F(ReviveDialogTest, PayButtonByClickRevivesAndTheOfferWaitsForItToAppear) {
  CurrencyManager::Instance().SetCoins(200);
  GameDialogs::ShowRevive(2, [this] { ++accepted; }, [this] { ++refused; });
  auto* d = dynamic_cast<ReviveDialog*>(Dialog::GetShowingDialog(ReviveDialog::kName));
  ASSERT_NE(d, nullptr);
  Frames(30);
  Click(d->coinFullBtn);  // still invisible: a stray tap spends nothing
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(accepted, 0);
  Seconds(ReviveDialog::kCoinButtonDelay + ReviveDialog::kCoinButtonFade);
  Click(d->coinFullBtn);
  EXPECT_EQ(Coins(), 200 - ReviveDialog::kRevivePrice);
  EXPECT_EQ(accepted, 1);
}

TEST_F(ReviveDialogTest, TooFewCoinsSaysSoKeepsTheOfferAndStillReports) {
  CurrencyManager::Instance().SetCoins(ReviveDialog::kRevivePrice - 1);
  ReviveDialog* d = Open();
  ASSERT_NE(d, nullptr);
  Click(d->coinFullBtn);
  d->OnReviveCoinClick(ReviveDialog::kRevivePrice);  // the tip covers the button; straight to it
  EXPECT_EQ(Coins(), ReviveDialog::kRevivePrice - 1);
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(Showing(ReviveDialog::kName), 1);
  ASSERT_NE(TopTip(), nullptr);
  EXPECT_EQ(TopTip()->dialogContext.tipsContext, "Not enough coins");
  EXPECT_EQ(Showing(TipsDialog::kName), 1);  // the same tip twice stays one
  EXPECT_EQ(customEvents, (std::vector<std::string>{"coins_revive", "coins_revive"}));
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], (Report{"coins_revive", "", ""}));
}

TEST_F(ReviveDialogTest, DeclineRunsTheRefusalOnceAndTheBackKeyDoesNothing) {
  ReviveDialog* d = Open(1);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(PressBack());
  Frames();
  EXPECT_EQ(Showing(ReviveDialog::kName), 1);
  EXPECT_EQ(accepted + refused, 0);

  eng::Weak<ReviveDialog> weak(d);
  d->OnClose();
  d->OnClose();
  d->OnVideoRewarded();  // a late video reward cannot revive a declined offer
  d->OnReviveCoinClick(ReviveDialog::kRevivePrice);
  Frames();
  EXPECT_FALSE(weak.get());
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(accepted, 0);
  EXPECT_EQ(reports, (std::vector<Report>{{"revive", "close", ""}}));
  EXPECT_EQ(CurrencyManager::Instance().Coins(), CurrencyManager::kStartCoins);
}

TEST_F(ReviveDialogTest, TheNoThanksButtonDeclines) {
  ReviveDialog* d = Open();
  ASSERT_NE(d, nullptr);
  Click(ButtonOf(d, "No Thanks"));
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(accepted, 0);
}

TEST_F(ReviveDialogTest, TheVideoButtonIsOfferedOnlyWhileAVideoIsReady) {
  std::vector<AdViewIDType> ready, shown;
  AppRewardAd::service.isReady = [&](AdViewIDType v) { return std::find(ready.begin(), ready.end(), v) != ready.end(); };
  std::function<void()> pendingReward;
  AppRewardAd::service.show = [&](AdViewIDType v, std::function<void()> onRewarded) {
    shown.push_back(v);
    pendingReward = std::move(onRewarded);
  };

  ReviveDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(ButtonOf(d, "Watch a Video"), nullptr);
  // A video of another placement does not bring it back; one of its own does, at once.
  ready = {AdViewIDType::AddBall};
  AppRewardAd::ReadinessChanged(AdViewIDType::AddBall);
  EXPECT_EQ(ButtonOf(d, "Watch a Video"), nullptr);
  ready.push_back(AdViewIDType::Revive);
  AppRewardAd::ReadinessChanged(AdViewIDType::Revive);
  eng::Button* video = ButtonOf(d, "Watch a Video");
  ASSERT_NE(video, nullptr);

  Frames();
  Click(video);
  EXPECT_EQ(shown, std::vector<AdViewIDType>{AdViewIDType::Revive});
  EXPECT_EQ(accepted, 0);  // not before the video has been watched to the end
  EXPECT_EQ(TopTip(), nullptr);
  ASSERT_TRUE(pendingReward);
  pendingReward();
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(refused, 0);

  // An offer opened while a video is ready shows the button from the start; it goes when the video does.
  ReviveDialog* again = Open();
  ASSERT_NE(again, nullptr);
  ASSERT_NE(ButtonOf(again, "Watch a Video"), nullptr);
  ready.clear();
  AppRewardAd::ReadinessChanged(AdViewIDType::Revive);
  EXPECT_EQ(ButtonOf(again, "Watch a Video"), nullptr);
}

TEST_F(ReviveDialogTest, OneOfferAtATimeAndTheBonusOfferIsAnotherDialog) {
  GameDialogs::ShowBonusRevive(nullptr, nullptr);
  GameDialogs::ShowRevive(0, nullptr, nullptr);
  GameDialogs::ShowRevive(0, nullptr, nullptr);
  EXPECT_EQ(Showing(ReviveDialog::kName), 1);
  EXPECT_EQ(Showing(BonusReviveDialog::kName), 1);
}

TEST_F(ReviveDialogTest, BonusOfferAnswersOnceAndKeepsTheBackKey) {
  int revived = 0, ended = 0;
  GameDialogs::ShowBonusRevive([&] { ++revived; }, [&] { ++ended; });
  auto* d = dynamic_cast<BonusReviveDialog*>(Dialog::GetShowingDialog(BonusReviveDialog::kName));
  ASSERT_NE(d, nullptr);
  Frames();
  EXPECT_TRUE(PressBack());
  EXPECT_EQ(revived + ended, 0);
  EXPECT_NE(d->notCollectedCoinText, nullptr);
  EXPECT_EQ(d->notCollectedCoinText->text, "0");  // no board here
  d->OnRevive();
  d->OnRevive();
  d->OnFailure();
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(ended, 0);

  GameDialogs::ShowBonusRevive([&] { ++revived; }, [&] { ++ended; });
  auto* again = dynamic_cast<BonusReviveDialog*>(Dialog::GetShowingDialog(BonusReviveDialog::kName));
  ASSERT_NE(again, nullptr);
  Frames();
  Click(ButtonOf(again, "Finish"));
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(ended, 1);

  GameDialogs::ShowBonusRevive([&] { ++revived; }, [&] { ++ended; });
  Frames();
  Click(ButtonOf(Dialog::GetShowingDialog(BonusReviveDialog::kName), "Keep Going"));
  EXPECT_EQ(revived, 2);
  EXPECT_EQ(ended, 1);
}

}  // namespace
