#include <gtest/gtest.h>

#include "game/meta/CurrencyManager.h"
#include "game/ui/dialogs/BonusReviveDialog.h"
#include "game/ui/dialogs/GameDialogs.h"
#include "game/ui/dialogs/ReviveDialog.h"
#include "game/ui/dialogs/VideoOfferButton.h"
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
  int Coins() { return CurrencyManager::Instance().Coins(); }
  int accepted = 0, refused = 0;
};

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

TEST_F(ReviveDialogTest, TheVideoButtonSaysVideosAreNotAvailableYet) {
  ReviveDialog* d = Open();
  ASSERT_NE(d, nullptr);
  eng::Button* video = ButtonOf(d, "Watch a Video");
  ASSERT_NE(video, nullptr);
  Click(video);
  ASSERT_NE(TopTip(), nullptr);
  EXPECT_EQ(TopTip()->dialogContext.tipsContext, VideoOfferButton::kUnavailableTip);
  EXPECT_EQ(accepted + refused, 0);
  EXPECT_EQ(Showing(ReviveDialog::kName), 1);
  Seconds(TipsDialog::kShowSeconds + 0.8f);  // the tip closes itself; the offer stays
  EXPECT_EQ(TopTip(), nullptr);
  EXPECT_EQ(Showing(ReviveDialog::kName), 1);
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
