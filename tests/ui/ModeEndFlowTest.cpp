#include "tests/ui/HudFixture.h"

#include "engine/ui/Text.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/ChallengeMode.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/MainController.h"
#include "game/flow/ScoreController.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialogs/ChallengeEndDialog.h"
#include "game/ui/dialogs/WindowFlowDialogs.h"

namespace {

// The end of the endless and challenge modes as the window plays them: with its dialogs over the
// game scene, and a player who answers them.
class ModeEndFlowTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    Dialog::ResetAll();
    WindowFlowDialogs::Install();
  }
  void TearDown() override {
    WindowFlowDialogs::Uninstall();
    Dialog::ResetAll();
    HudFixture::TearDown();
  }
  void RunSeconds(float s) { engine().RunFrames(static_cast<int>(s * 60) + 1, kFrame); }
  ChallengeEndDialog* EndDialog() {
    return dynamic_cast<ChallengeEndDialog*>(Dialog::GetShowingDialog(ChallengeEndDialog::kName));
  }
  // The challenge line of the top bar.
  std::string StageLine() {
    for (eng::Text* t : hud().gameObject()->GetComponentsInChildren<eng::Text>())
      if (t->gameObject()->name() == "Stage") return t->text;
    return "(none)";
  }
  // Wins the level being played as the board does, and lets the end play out.
  void WinLevel(int points) {
    ScoreController::Instance().totalScore += points;
    ChallengeManager::Instance().totalScore += points;
    controller().GameEnd(true);
    GameModeDispatcher::Instance().Runner()->GameOver(true);
    RunSeconds(ChallengeMode::kNextLevelDelay + 0.2f);
  }
  // Presses the button on screen labelled `label` on dialog d.
  void Press(Dialog* d, const std::string& label) {
    eng::Button* found = nullptr;
    for (eng::Button* b : d->gameObject()->GetComponentsInChildren<eng::Button>())
      if (auto* t = b->gameObject()->GetComponentInChildren<eng::Text>(); t && t->text == label) found = b;
    ASSERT_NE(found, nullptr) << label;
    Click(Rect(found));
  }
};

TEST_F(ModeEndFlowTest, AWonRunEndsOnItsOwnDialogAndANewRunStartsOnlyWhenAsked) {
  for (bool again : {true, false}) {
    SCOPED_TRACE(again ? "play again" : "home");
    auto& run = ChallengeManager::Instance();
    controller().StartNewGame(GameMode::Challenge, LevelType::None);
    engine().Frame(kFrame);
    for (int stage = 1; stage <= ChallengeManager::Max_Level; ++stage) {
      ASSERT_EQ(run.level, stage);
      EXPECT_EQ(StageLine(), "Stage " + std::to_string(stage) + " of 5");
      WinLevel(100 * stage);
    }
    // The run is over: its dialog with the total, the top bar still on the last stage, and no new
    // run however long the player waits (the last stage's banner, still up after so quick a win,
    // does not take the dialog with it when its time is up).
    RunSeconds(5);
    ChallengeEndDialog* d = EndDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->dialogContext.win);
    EXPECT_EQ(d->title->text, "Challenge Complete!");
    EXPECT_EQ(d->scoreText->text, "1500");
    EXPECT_EQ(d->bestScoreText->text, "1500");
    EXPECT_EQ(StageLine(), "Stage 5 of 5");
    EXPECT_EQ(controller().GameState(), GameController::State::Stop);
    EXPECT_TRUE(run.isEnd);

    EventLog restart(AppEventType::RESTART_GAME), home(AppEventType::BACK_HOME);
    Press(d, again ? "Play Again" : "Home");
    RunSeconds(1);
    EXPECT_EQ(EndDialog(), nullptr);
    EXPECT_EQ(restart.count(), again ? 1 : 0);
    EXPECT_EQ(home.count(), again ? 0 : 1);
    if (again) {
      EXPECT_EQ(run.level, 1);
      EXPECT_FALSE(run.isEnd);
      EXPECT_EQ(run.totalScore, 0);
      EXPECT_EQ(controller().GameState(), GameController::State::Run);
      EXPECT_EQ(StageLine(), "Stage 1 of 5");
    } else {
      EXPECT_TRUE(run.isEnd);
      EXPECT_TRUE(scene_.mainController->isHome);
    }
    Dialog::CloseAllDialogs(false);
  }
}

TEST_F(ModeEndFlowTest, ALostRunShowsTheStageItReached) {
  controller().StartNewGame(GameMode::Challenge, LevelType::None);
  engine().Frame(kFrame);
  WinLevel(100);
  WinLevel(200);
  controller().GameEnd(false);
  GameModeDispatcher::Instance().Runner()->GameOver(false);
  engine().Frame(kFrame);
  ChallengeEndDialog* d = EndDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->dialogContext.win);
  EXPECT_EQ(d->title->text, "Challenge Over");
  EXPECT_EQ(d->scoreText->text, "3 of 5");
  EXPECT_EQ(d->bestScoreText->text, "Stage 3");
  EXPECT_EQ(d->message->text, "Run score 300");
}

TEST_F(ModeEndFlowTest, EndlessEndsOnGameOverWithTheScoreAndTheBest) {
  struct Case {
    int score;
    const char *best, *note;
  } cases[] = {{500, "500", "A new best!"}, {120, "500", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    controller().StartNewGame(GameMode::Endless, LevelType::None);
    engine().Frame(kFrame);
    zone().reviveTimes = BrickZone::maxReviveNum + 1;  // no revive left to offer
    ScoreController::Instance().totalScore = c.score;
    controller().GameEnd(false);
    GameModeDispatcher::Instance().Runner()->GameOver(false);
    engine().Frame(kFrame);
    ChallengeEndDialog* d = EndDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title->text, "Game Over");
    EXPECT_EQ(d->message->text, "Endless");
    EXPECT_EQ(d->scoreText->text, std::to_string(c.score));
    EXPECT_EQ(d->bestScoreText->text, c.best);
    EXPECT_EQ(d->note->text, c.note);
    Dialog::CloseAllDialogs(false);
  }
}

}  // namespace
