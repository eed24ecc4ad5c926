/*
 * Follows the game's own dialogs from opening to what they leave behind: pause, the end of a run,
 * the level jump, and banners that close themselves. Tests open a dialog through GameDialogs, find
 * it by name, then click, press the back key or let time pass. They compare the texts shown, the
 * events raised, the chosen level or the controller's state. Raised events pile up within a test,
 * so loops that check them clear the list for each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/flow/GameController.h"
#include "game/ui/dialogs/BonusLevelDialog.h"
#include "game/ui/dialogs/BonusLevelTipDialog.h"
#include "game/ui/dialogs/ChallengeEndDialog.h"
#include "game/ui/dialogs/DialogGoalItem.h"
#include "game/ui/dialogs/GameDialogs.h"
#include "game/ui/dialogs/JumpLevelDialog.h"
#include "game/ui/dialogs/LevelCompleteDialog.h"
#include "game/ui/dialogs/LevelGoalDialog.h"
#include "game/ui/dialogs/NextChallengeDialog.h"
#include "game/ui/dialogs/PauseDialog.h"
#include "game/ui/dialogs/SpecialLevelDialog.h"
#include "tests/ui/GameDialogTestSupport.h"

namespace {

// ---- pause ------------------------------------------------------------------------------------

class PauseDialogTest : public GameDialogFixture {
 protected:
  void SetUp() override {
    GameDialogFixture::SetUp();
    controller = eng::GameObject::Create("GameController")->AddComponent<GameController>();
    // The restart test expects to find this level type in the event it raises.
    LevelManager::currentLevelData->levelType = LevelType::Special;
  }
  // Runs some frames so that the opening animation is under way before a test clicks. Gives null
  // if no pause dialog is showing.
  PauseDialog* Open() {
    GameDialogs::ShowPause();
    Frames();
    return dynamic_cast<PauseDialog*>(Dialog::GetShowingDialog(PauseDialog::kName));
  }
  GameController* controller = nullptr;
};

TEST_F(PauseDialogTest, OpeningPausesAndEveryWayOutResumes) {
  struct Case {
    const char* label;  // nullptr: the back key
    // The event this way out must raise. It is empty where the game merely goes on, as with
    // Continue and the back key.
    std::optional<AppEventType> event;
  };
  for (const Case& c : {Case{"Continue", std::nullopt}, Case{"Home", AppEventType::BACK_HOME},
                        Case{"Restart", AppEventType::RESTART_GAME}, Case{nullptr, std::nullopt}}) {
    SCOPED_TRACE(c.label ? c.label : "back key");
    raised.clear();
    PauseDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(controller->GameState(), GameController::State::Pause);
    GameDialogs::ShowPause();  // the second press of the pause button
    EXPECT_EQ(Showing(PauseDialog::kName), 1);
    if (c.label)
      Click(ButtonOf(d, c.label));
    else
      EXPECT_TRUE(PressBack());
    Frames();
    EXPECT_EQ(Showing(PauseDialog::kName), 0);
    // Home and Restart must resume as well: a controller left in Pause would carry over into
    // whatever comes next.
    EXPECT_EQ(controller->GameState(), GameController::State::Run);
    ASSERT_EQ(raised.size(), c.event ? 1u : 0u);
    if (c.event) {
      EXPECT_EQ(raised[0].type, *c.event);
    }
  }
}

TEST_F(PauseDialogTest, RestartCarriesTheModeAndTheLevelType) {
  GameModeDispatcher::Instance().gameMode = GameMode::Main;
  PauseDialog* d = Open();
  ASSERT_NE(d, nullptr);
  Click(ButtonOf(d, "Restart"));
  ASSERT_EQ(raised.size(), 1u);
  ASSERT_TRUE(raised[0].info.has_value());
  EXPECT_EQ(raised[0].info->gameMode, GameMode::Main);
  EXPECT_EQ(raised[0].info->levelType, LevelType::Special);
}

TEST_F(PauseDialogTest, AnEndedGameStaysEnded) {
  // Set by hand to stand for a game that is over. Pausing must not overwrite Stop, or Continue
  // would bring the ended game back to Run.
  controller->state = GameController::State::Stop;
  PauseDialog* d = Open();
  ASSERT_NE(d, nullptr);
  Click(ButtonOf(d, "Continue"));
  EXPECT_EQ(controller->GameState(), GameController::State::Stop);
}

// ---- challenge end ----------------------------------------------------------------------------

using ChallengeEndDialogTest = GameDialogFixture;

TEST_F(ChallengeEndDialogTest, ShowsTheScoresAndItsButtonsLeadOnOrHome) {
  GameModeDispatcher::Instance().gameMode = GameMode::Endless;
  GameDialogs::ShowChallengeEnd(false, 1240, 1800);
  // This call must change nothing: the texts below still show 1240 and 1800, not 1 and 2.
  GameDialogs::ShowChallengeEnd(false, 1, 2);  // one at a time
  auto* d = dynamic_cast<ChallengeEndDialog*>(Dialog::GetShowingDialog(ChallengeEndDialog::kName));
  ASSERT_NE(d, nullptr);
  Frames();
  EXPECT_EQ(Showing(ChallengeEndDialog::kName), 1);
  EXPECT_EQ(d->title->text, "Game Over");
  EXPECT_EQ(d->scoreText->text, "1240");
  EXPECT_EQ(d->bestScoreText->text, "1800");
  EXPECT_FALSE(d->continueBtn->gameObject()->activeSelf());
  EXPECT_TRUE(d->failContainer->activeSelf());
  Click(ButtonOf(d, "Play Again"));
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].type, AppEventType::RESTART_GAME);
  ASSERT_TRUE(raised[0].info.has_value());
  EXPECT_EQ(raised[0].info->gameMode, GameMode::Endless);

  // The back key here means Home, so both ways must raise exactly one BACK_HOME.
  for (bool byKey : {false, true}) {
    raised.clear();
    GameDialogs::ShowChallengeEnd(false, 5, 5);
    Frames();
    if (byKey)
      EXPECT_TRUE(PressBack());
    else
      Click(ButtonOf(Dialog::GetShowingDialog(ChallengeEndDialog::kName), "Home"));
    Frames();
    EXPECT_EQ(Showing(ChallengeEndDialog::kName), 0);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].type, AppEventType::BACK_HOME);
  }
}

// Each mode's end says which mode ended and what counts in it.
TEST_F(ChallengeEndDialogTest, EachEndNamesItsModeAndShowsWhatCountsThere) {
  struct Case {
    // The values run: mode, win, score, best score, stage reached, best stage. A lost Challenge
    // run with 3 and 4 shows "3 of 5" and "Stage 4", and its score of 1240 moves into the message.
    // A won one shows scores instead: 2000 against a best of 2360 has no note, while 2360 against
    // 2360 reads as a new best.
    FlowDialogs::ModeEnd end;
    const char *title, *message, *scoreLabel, *score, *best, *note;
  } cases[] = {
      {{GameMode::Endless, false, 1240, 1800, 0, 0}, "Game Over", "Endless", "SCORE", "1240", "1800", ""},
      {{GameMode::Endless, false, 1800, 1800, 0, 0}, "Game Over", "Endless", "SCORE", "1800", "1800", "A new best!"},
      {{GameMode::Challenge, false, 1240, 0, 3, 4}, "Challenge Over", "Run score 1240", "STAGE REACHED", "3 of 5",
       "Stage 4", ""},
      {{GameMode::Challenge, true, 2360, 2360, 5, 5}, "Challenge Complete!", "All 5 stages cleared", "TOTAL SCORE",
       "2360", "2360", "A new best!"},
      {{GameMode::Challenge, true, 2000, 2360, 5, 5}, "Challenge Complete!", "All 5 stages cleared", "TOTAL SCORE",
       "2000", "2360", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + c.score);
    // Set along with the mode in c.end, so the dialog and the restart event have the same mode to
    // go by.
    GameModeDispatcher::Instance().gameMode = c.end.mode;
    raised.clear();
    GameDialogs::ShowModeEnd(c.end);
    auto* d = dynamic_cast<ChallengeEndDialog*>(Dialog::GetShowingDialog(ChallengeEndDialog::kName));
    ASSERT_NE(d, nullptr);
    Frames();
    EXPECT_EQ(d->title->text, c.title);
    EXPECT_EQ(d->message->text, c.message);
    EXPECT_EQ(d->scoreLabel->text, c.scoreLabel);
    EXPECT_EQ(d->scoreText->text, c.score);
    EXPECT_EQ(d->bestScoreText->text, c.best);
    EXPECT_EQ(d->note->text, c.note);
    // A won run offers a new run and the way home; play again is a game of the same mode.
    EXPECT_EQ(d->continueBtn->gameObject()->activeInHierarchy(), c.end.win);
    // Exactly one of the two buttons shows: continueBtn after a win, retryBtn after a loss.
    EXPECT_EQ(d->retryBtn->gameObject()->activeInHierarchy(), !c.end.win);
    Click(ButtonOf(d, "Play Again"));
    Frames();
    EXPECT_EQ(Showing(ChallengeEndDialog::kName), 0);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].type, AppEventType::RESTART_GAME);
    ASSERT_TRUE(raised[0].info.has_value());
    EXPECT_EQ(raised[0].info->gameMode, c.end.mode);
  }
}

// ---- level jump -------------------------------------------------------------------------------

class JumpLevelDialogTest : public GameDialogFixture {
 protected:
  JumpLevelDialog* Open() {
    GameDialogs::ShowJumpLevel();
    Frames();
    return dynamic_cast<JumpLevelDialog*>(Dialog::GetShowingDialog(JumpLevelDialog::kName));
  }
};

TEST_F(JumpLevelDialogTest, OnlyLevelsOneTo450AreAccepted) {
  struct Case {
    const char* typed;
    // Zero can mark a refusal because it is itself outside the accepted range.
    int level;  // 0: refused
  };
  // 1 and 450 are the ends of the range, with 0 and 451 just outside. Leading zeros pass, so "007"
  // is 7. "9999999999" is too big for a 32-bit int and must be refused, not wrapped into range. A
  // sign, letter or space spoils the whole text, so "12a" must not be read as 12.
  for (const Case& c : {Case{"1", 1}, Case{"450", 450}, Case{"37", 37}, Case{"007", 7}, Case{"0", 0},
                        Case{"451", 0}, Case{"99999", 0}, Case{"9999999999", 0}, Case{"", 0}, Case{"abc", 0},
                        Case{"-3", 0}, Case{"12a", 0}, Case{" 12", 0}}) {
    SCOPED_TRACE(std::string("typed '") + c.typed + "'");
    raised.clear();
    // A refused case leaves its dialog and the tip open, which would get in the way of the next
    // case.
    Dialog::ResetAll();
    // A known starting level: a refusal must leave it at 3.
    LevelManager::currentSelectLevel = 3;
    JumpLevelDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // Written straight into the field, past the keypad and its limit of four digits, so that Go
    // itself has to check texts such as "99999".
    d->fieldTxt->text = c.typed;
    // A successful Go closes the dialog, so d may dangle after the frames below; the weak
    // reference can still be asked.
    eng::Weak<JumpLevelDialog> weak(d);
    EXPECT_EQ(d->Go(), c.level != 0);
    Frames();
    if (c.level) {
      EXPECT_EQ(LevelManager::currentSelectLevel, c.level);
      ASSERT_EQ(raised.size(), 1u);
      EXPECT_EQ(raised[0].type, AppEventType::GO_GAME);
      ASSERT_TRUE(raised[0].info.has_value());
      EXPECT_EQ(raised[0].info->gameMode, GameMode::Main);
      EXPECT_FALSE(weak.get());
    } else {
      EXPECT_EQ(LevelManager::currentSelectLevel, 3);
      EXPECT_TRUE(raised.empty());
      EXPECT_TRUE(weak.get());  // stays open to try again
      ASSERT_NE(TopTip(), nullptr);
      EXPECT_EQ(TopTip()->dialogContext.tipsContext, JumpLevelDialog::kRangeTip);
    }
  }
}

TEST_F(JumpLevelDialogTest, TheKeypadAndTheKeyboardTypeTheNumber) {
  JumpLevelDialog* d = Open();
  ASSERT_NE(d, nullptr);
  // Typing 1, 2 and 9 gives "129", Del drops the 9, and 3 makes "123".
  for (const char* key : {"1", "2", "9", "Del", "3"}) Click(ButtonOf(d, key));
  EXPECT_EQ(d->fieldTxt->text, "123");
  input.PressKey('4');
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(d->fieldTxt->text, "1234");
  input.PressKey('5');  // at most four digits
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(d->fieldTxt->text, "1234");
  // 1234 is above 450, so this is refused: no event, and a tip appears over the keypad.
  Click(ButtonOf(d, "Go"));
  EXPECT_TRUE(raised.empty());
  // The time the tip stays up, in frames at 60 a second, plus 40 more for its animations. Before
  // that it would still cover the keys clicked next.
  Frames(int(TipsDialog::kShowSeconds * 60) + 40);  // the refusal tip has gone
  // Each Del takes one digit, so four of them empty "1234" before 450 is typed.
  for (int i = 0; i < 4; ++i) Click(ButtonOf(d, "Del"));
  for (const char* key : {"4", "5", "0"}) Click(ButtonOf(d, key));
  Click(ButtonOf(d, "Go"));
  EXPECT_EQ(LevelManager::currentSelectLevel, 450);
  EXPECT_EQ(Count(AppEventType::GO_GAME), 1);
}

// ---- self-closing banners ---------------------------------------------------------------------

struct BannerCase {
  const char* name;
  // How long the banner stays on the stack, in game seconds.
  float seconds;
  // Opens the banner and hands it the callback to run when it is done.
  std::function<void(std::function<void()>)> open;
  float handOver = 0;  // from its closing to its callback
};

class BannerTest : public GameDialogFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, ClosesItselfOnTimeRunsItsCallbackOnceAndKeepsTheBackKey) {
  const BannerCase& c = GetParam();
  int called = 0;
  c.open([&] { ++called; });
  ASSERT_EQ(Showing(c.name), 1);
  // True means the key was used up. The banner must still be showing further down, so it took the
  // key without closing.
  EXPECT_TRUE(PressBack());
  // A 1.5 s banner is checked after about 1.3 s, when it must still be up, and after about 1.7 s,
  // when it must be gone. The margin of 0.2 s leaves room for whole frames.
  Seconds(c.seconds - 0.2f);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(Showing(c.name), 1);
  Seconds(0.4f);
  EXPECT_EQ(Showing(c.name), 0);
  // The level complete banner leaves the stack first and runs its callback only after its fade.
  // For the others handOver is 0, so the callback must already have run.
  Seconds(c.handOver);
  EXPECT_EQ(called, 1);
  // Another 60 frames would bring out a timer that fires the callback a second time.
  Frames(60);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_P(BannerTest, HoldsWhileTheGameTimeStandsStill) {
  const BannerCase& c = GetParam();
  int called = 0;
  c.open([&] { ++called; });
  eng::Time::SetTimeScale(0);  // an advert is on screen
  // Longer than the banner's whole time on show: one that counted real time would have closed by
  // now.
  Seconds(c.seconds + 1);
  EXPECT_EQ(called, 0);
  eng::Time::SetTimeScale(1);
  // No game time has passed yet, so the banner gets its full time from here, plus the hand-over
  // and a margin.
  Seconds(c.seconds + c.handOver + 0.2f);
  EXPECT_EQ(called, 1);
}

std::vector<Goal> TwoGoals() { return {Goal{BrickType::Normal, 10, 0}, Goal{BrickType::BombMonster, 2, 0}}; }

// Runs both tests above for each banner. The dialog's name becomes part of the test's name, so the
// names must differ from each other and be valid for gtest. Only the level complete banner sets a
// hand-over time, since its callback waits for the fade.
INSTANTIATE_TEST_SUITE_P(
    All, BannerTest,
    ::testing::Values(
        BannerCase{LevelGoalDialog::kName, 1.5f, [](auto cb) { GameDialogs::ShowLevelGoal(TwoGoals(), cb); }},
        BannerCase{SpecialLevelDialog::kName, 1.5f, [](auto cb) { GameDialogs::ShowSpecialLevel(TwoGoals(), cb); }},
        BannerCase{BonusLevelDialog::kName, 1.5f, [](auto cb) { GameDialogs::ShowBonusLevel(LevelData{}, cb); }},
        BannerCase{LevelCompleteDialog::kName, 2.2f, [](auto cb) { GameDialogs::ShowLevelComplete(2, cb); },
                   LevelCompleteDialog::kFadeSeconds}),
    [](const auto& info) { return std::string(info.param.name); });

using BannerContentTest = GameDialogFixture;

TEST_F(BannerContentTest, GoalBannersListTheGoalsAndTheBonusBannerCountsCoinMonsters) {
  // The goal banner takes no level number as an argument; its title comes from this selection.
  LevelManager::currentSelectLevel = 12;
  GameDialogs::ShowLevelGoal(TwoGoals(), nullptr);
  auto* goal = dynamic_cast<LevelGoalDialog*>(Dialog::GetShowingDialog(LevelGoalDialog::kName));
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->titleTxt->text, "Level 12");
  ASSERT_EQ(goal->GoalRows().size(), 2u);
  EXPECT_EQ(goal->GoalRows()[1]->nameText->text, "Bomb Monster");
  EXPECT_EQ(goal->GoalRows()[1]->goalTargetNum->text, "2");

  LevelData bonus;
  for (int i = 0; i < 7; ++i) bonus.bricks.emplace_back(static_cast<int>(BrickType::CoinMonster), i, 3, 1);
  // A brick that is no coin monster: a banner that counted every brick would show 8 instead of 7.
  bonus.bricks.emplace_back(static_cast<int>(BrickType::Normal), 0, 4, 1);
  GameDialogs::ShowBonusLevel(bonus, nullptr);
  auto* banner = dynamic_cast<BonusLevelDialog*>(Dialog::GetShowingDialog(BonusLevelDialog::kName));
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->rewardCoinsText->text, "7");
}

// The end dialog (with its flying stars) opens only once the banner has faded out.
TEST_F(BannerContentTest, LevelWonShowsTheBannerThenTheWinDialog) {
  LevelManager::currentSelectLevel = 4;
  GameDialogs::ShowLevelWon(3);
  EXPECT_EQ(Showing(LevelCompleteDialog::kName), 1);
  auto* banner = dynamic_cast<LevelCompleteDialog*>(Dialog::GetShowingDialog(LevelCompleteDialog::kName));
  ASSERT_NE(banner, nullptr);
  // The banner may be destroyed during the loop, so its alpha is read only through this reference.
  eng::Weak<LevelCompleteDialog> weak(banner);
  GameEndDialog2* end = nullptr;
  // Stays at -1 if the banner has already gone when the end dialog appears, so one check for 0 or
  // less covers both a destroyed and a fully faded banner.
  float bannerAlphaThen = -1;
  int frame = 0;
  // Steps frame by frame to catch the very first frame with the end dialog. The limit of 240
  // frames, or 4 s, makes a missing dialog fail the test instead of hanging it.
  for (; frame < 60 * 4 && !end; ++frame) {
    engine.Frame(1 / 60.0f);
    end = dynamic_cast<GameEndDialog2*>(Dialog::GetShowingDialog(GameEndDialog2::kName));
    if (end && weak.get()) bannerAlphaThen = weak.get()->canvasGroup->alpha;
  }
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(end->dialogContext.Win);
  EXPECT_LE(bannerAlphaThen, 0.0f);  // gone or fully faded
  // frame now holds the number of frames run, which must cover the show time and the fade. Two
  // frames are allowed for rounding.
  EXPECT_GE(frame, static_cast<int>((LevelCompleteDialog::kShowSeconds + LevelCompleteDialog::kFadeSeconds) * 60) - 2);
  EXPECT_EQ(Showing(LevelCompleteDialog::kName), 0);
}

TEST_F(BannerContentTest, NextChallengeShowsTheStageOnceAndCloses) {
  GameDialogs::ShowNextChallenge(3);
  // A repeated request must not stack a second banner.
  GameDialogs::ShowNextChallenge(3);
  EXPECT_EQ(Showing(NextChallengeDialog::kName), 1);
  auto* d = dynamic_cast<NextChallengeDialog*>(Dialog::GetShowingDialog(NextChallengeDialog::kName));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->level->text, "3");
  Seconds(NextChallengeDialog::kShowSeconds + 0.1f);
  EXPECT_EQ(Showing(NextChallengeDialog::kName), 0);
}

// Play waits for this callback, so each way of closing must run it exactly once: never would leave
// the level unstarted, twice would start it again.
TEST_F(BannerContentTest, TheBonusTipStartsPlayHoweverItCloses) {
  for (bool byKey : {false, true}) {
    int started = 0;
    GameDialogs::ShowBonusLevelTip([&] { ++started; });
    auto* d = Dialog::GetShowingDialog(BonusLevelTipDialog::kName);
    ASSERT_NE(d, nullptr);
    Frames();
    if (byKey)
      EXPECT_TRUE(PressBack());
    else
      Click(ButtonOf(d, "Got It"));
    Frames();
    // Prints byKey on failure, to tell which of the two ways went wrong.
    EXPECT_EQ(started, 1) << byKey;
    EXPECT_FALSE(Dialog::HasDialogShowing());
  }
}

// ---- the back key over several dialogs --------------------------------------------------------

using BackKeyTest = GameDialogFixture;

TEST_F(BackKeyTest, ClosesOnlyTheTopDialog) {
  eng::GameObject::Create("GameController")->AddComponent<GameController>();
  // Builds three layers, pause at the bottom, then the level jump, then a tip. Each press below
  // must take off one of them and leave the rest.
  GameDialogs::ShowPause();
  Frames();
  GameDialogs::ShowJumpLevel();
  Frames();
  GameDialogs::ShowTips("Hello");
  Frames();
  EXPECT_TRUE(PressBack());
  Frames();
  EXPECT_EQ(Showing(TipsDialog::kName), 0);
  EXPECT_EQ(Showing(JumpLevelDialog::kName), 1);
  EXPECT_EQ(Showing(PauseDialog::kName), 1);
  EXPECT_TRUE(PressBack());
  Frames();
  EXPECT_EQ(Showing(JumpLevelDialog::kName), 0);
  EXPECT_EQ(Showing(PauseDialog::kName), 1);
  EXPECT_TRUE(PressBack());
  Frames();
  EXPECT_FALSE(Dialog::HasDialogShowing());
  EXPECT_FALSE(PressBack());  // nothing left: the game handles the key
  // On these three dialogs the back key only closes: it must not stand in for Home, Restart or Go.
  EXPECT_TRUE(raised.empty());
}

}  // namespace
