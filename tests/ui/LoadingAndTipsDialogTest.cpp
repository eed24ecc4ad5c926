/*
 * Covers the loading cover, the timed loading panel and the self-closing tip on the shared dialog
 * stack. Weak handles show when a dialog object is really gone, which can be later than its
 * removal from the stack, so the tests run frames between closing and looking. Time is counted in
 * frames of 1/60 second.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/ui/dialog/LoadingDialog.h"
#include "game/ui/dialog/TipsDialog.h"
#include "tests/ui/DialogTestSupport.h"

using namespace eng;
using namespace dialogtest;

namespace {
using LoadingDialogTest = DialogFixture;
using TipsDialogTest = DialogFixture;

// Matches part of the object's name, and each match adds 1 to the count.
int Count(const char* name) {
  int n = 0;
  for (Dialog* d : Dialog::ShowingDialogs()) n += d->gameObject()->name().find(name) != std::string::npos;
  return n;
}
}  // namespace

TEST_F(LoadingDialogTest, RepeatedStartsShowOneDialogAndOneEndRemovesIt) {
  LoadingDialog* first = LoadingDialog::StartLoading(false);
  ASSERT_NE(first, nullptr);
  // The flag differs from the first call, yet the same dialog comes back and the hide count below
  // stays at 1.
  EXPECT_EQ(LoadingDialog::StartLoading(true), first);
  EXPECT_EQ(Count("LoadingDialog"), 1);
  EXPECT_EQ(hides, 1);
  Weak<Dialog> weak(first);
  LoadingDialog::EndLoading(false);
  // The cover stops being current inside the call, while the object itself is checked only after
  // Settle.
  EXPECT_EQ(LoadingDialog::Current(), nullptr);
  Settle();
  EXPECT_FALSE(weak.get());
  EXPECT_FALSE(Dialog::HasDialogShowing());
  LoadingDialog::EndLoading(false);  // nothing left: nothing happens
  EXPECT_NE(LoadingDialog::StartLoading(false), nullptr);  // a new one
  EXPECT_EQ(Count("LoadingDialog"), 1);
}

TEST_F(LoadingDialogTest, TheTextShowsOnlyWhenWaitingForAPurchaseOrAdvert) {
  for (bool fromInts : {true, false}) {
    LoadingDialog* d = LoadingDialog::StartLoading(fromInts);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->loadingText, nullptr);
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(d->loadingText->gameObject()->activeSelf(), fromInts);
    LoadingDialog::EndLoading(true);
    engine.Frame(1 / 60.0f);
  }
}

TEST_F(LoadingDialogTest, KeepsTheBackKeyAndEndingAtOnceIsQuietAndFreesTheStack) {
  Weak<Dialog> tip = TipsDialog::ShowDialog("Shop");
  Weak<Dialog> loading = LoadingDialog::StartLoading(true);
  // True means the key was used up, not that something closed: both dialogs are still alive a
  // frame later.
  EXPECT_TRUE(Dialog::TryCloseDialog());
  engine.Frame(1 / 60.0f);
  EXPECT_TRUE(loading.get());
  EXPECT_TRUE(tip.get());

  tip->Close(false);  // the shop closes under the loading cover: it goes too
  EXPECT_FALSE(Dialog::HasDialogShowing());
  LoadingDialog::StartLoading(true);
  int waited = 0;
  Dialog::AppendCloseCallBack([&] { ++waited; });
  recorded->Clear();
  LoadingDialog::EndLoading(true);
  // With true the waiting callback runs inside EndLoading, before another frame, and no sound is
  // recorded.
  EXPECT_EQ(waited, 1);
  EXPECT_TRUE(recorded->sounds().empty());
  engine.Frame(1 / 60.0f);
  EXPECT_FALSE(Dialog::HasDialogShowing());
  // This handle still refers to the first cover, the one that went with the tip, not to the
  // second.
  EXPECT_FALSE(loading.get());
}

TEST_F(LoadingDialogTest, TimedPanelClosesAfterScaledTimeThenCallsBack) {
  int called = 0;
  Weak<Dialog> panel = LoadingDialog::ShowDialog(1.0f, [&] { ++called; });
  ASSERT_TRUE(panel.get());
  EXPECT_TRUE(Dialog::CheckDialogShowing("LoadingPanel"));
  EXPECT_EQ(LoadingDialog::Current(), nullptr);  // not the one StartLoading shows
  engine.Frame(1 / 60.0f);
  EXPECT_FALSE(dynamic_cast<LoadingDialog*>(panel.get())->loadingText);
  // With the frame above this makes 55 frames, about 0.92 s, just short of the panel's 1 s. The
  // next 12 bring it to 67, about 1.12 s.
  engine.RunFrames(54);
  EXPECT_EQ(called, 0);
  engine.RunFrames(12);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(panel.get());
}

TEST_F(TipsDialogTest, SameTipIsNotStackedADifferentOneIs) {
  TipsDialog* a = TipsDialog::ShowDialog("Not enough coins");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tipsTxt->text, "Not enough coins");
  EXPECT_EQ(TipsDialog::ShowDialog("Not enough coins"), nullptr);
  EXPECT_EQ(Count("TipsDialog"), 1);
  TipsDialog* b = TipsDialog::ShowDialog("Saved");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Count("TipsDialog"), 2);
  EXPECT_EQ(TipsDialog::ShowDialog("Not enough coins"), nullptr);  // still showing under the other
  // Two tips opened and two were refused, so a refusal adds nothing to the hide count.
  EXPECT_EQ(hides, 2);
}

TEST_F(TipsDialogTest, ClosesItselfAfterTwoSecondsOfGameTime) {
  Weak<Dialog> tip = TipsDialog::ShowDialog("Saved");
  engine.RunFrames(114);  // 1.9 s
  EXPECT_TRUE(tip.get());
  // 126 frames in all, 2.1 s, which is past the two-second limit.
  engine.RunFrames(12);
  EXPECT_FALSE(tip.get());
  EXPECT_EQ(recorded->sounds(), (std::vector<std::string>{DialogSound::kCloseClip}));
  // Its own text may show again once it has gone.
  EXPECT_NE(TipsDialog::ShowDialog("Saved"), nullptr);
}
