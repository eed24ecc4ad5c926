/*
 * Checks the dialog that ends a game: the coins it pays, the level it leaves selected, the goals
 * and stars it shows, the events and reports of its buttons, and the rating offer. A test
 * describes a finished game with Played, opens the dialog with Open, then presses buttons and
 * reads what the fixture recorded. Played has to come first, because the dialog shows the level,
 * coins and score found in the shared managers.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/framework/Palette.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/dialogs/DialogGoalItem.h"
#include "game/ui/dialogs/GameDialogs.h"
#include "game/ui/dialogs/GameEndDialog2.h"
#include "game/ui/dialogs/StarImage.h"
#include "tests/ui/GameDialogTestSupport.h"

namespace {

// Played and Open are separate so that a test can set goals, bricks or the level type between
// them.
class GameEndDialogTest : public GameDialogFixture {
 protected:
  // A game of `level` that ended with `coins` collected and `stars` earned.
  void Played(int level, int coins, int stars) {
    LevelManager::currentSelectLevel = level;
    // Only ever raises the maximum. From the fixture's 1, level 7 makes it 7; with 30 already set,
    // level 21 leaves it at 30, which makes the game a replay.
    LevelManager::currentMaxLevel = std::max(LevelManager::currentMaxLevel, level);
    ScoreController& s = ScoreController::Instance();
    s.Coins = coins;
    s.maxScore = 900;
    // Scores out of the 900 maximum that earn the wanted stars: 900 for three, 600 for two, 100
    // for one. Any other count gives 0.
    s.totalScore = stars == 3 ? 900 : stars == 2 ? 600 : stars == 1 ? 100 : 0;
  }
  // Returns null when no end dialog is showing, so callers assert before using it. The default
  // frame count lets the opening animations finish.
  GameEndDialog2* Open(bool win) {
    GameDialogs::ShowGameEnd(win);
    auto* d = dynamic_cast<GameEndDialog2*>(Dialog::GetShowingDialog(GameEndDialog2::kName));
    Frames();
    return d;
  }
  int Coins() { return CurrencyManager::Instance().Coins(); }
};

TEST_F(GameEndDialogTest, AWinCreditsTheGamesCoinsExactlyOnce) {
  Played(7, 12, 3);
  GameEndDialog2* d = Open(true);
  ASSERT_NE(d, nullptr);
  // No button has been pressed yet, so the credit comes with opening the dialog and not with
  // leaving it.
  EXPECT_EQ(Coins(), CurrencyManager::kStartCoins + 12);
  EXPECT_EQ(d->coinText->text, " +12");
  EXPECT_EQ(d->winLevelText->text, "Level 7 Completed!");
  EXPECT_TRUE(d->coinContainer->activeSelf());

  GameDialogs::ShowGameEnd(true);  // while one is open: nothing
  EXPECT_EQ(Showing(GameEndDialog2::kName), 1);
  Click(ButtonOf(d, "Home"));
  Frames();
  EXPECT_EQ(Coins(), CurrencyManager::kStartCoins + 12);

  // The flow opening the end dialog of the same game again finds the coins already paid out.
  GameDialogs::ShowGameEnd(true);
  auto* again = dynamic_cast<GameEndDialog2*>(Dialog::GetShowingDialog(GameEndDialog2::kName));
  ASSERT_NE(again, nullptr);
  // No NewGame runs between the two openings, so both belong to one settlement and the balance
  // must not grow to 24 above the start.
  EXPECT_EQ(Coins(), CurrencyManager::kStartCoins + 12);
  EXPECT_EQ(again->coinText->text, " +0");
}

TEST_F(GameEndDialogTest, ALossPaysNothingAndShowsTheGoalsAndTheStarsEarned) {
  Played(9, 30, 2);
  // The numbers are target and progress: the first goal has 10 - 4 = 6 left, the second 2 - 2 = 0
  // and gets the tick.
  Goal a{BrickType::Normal, 10, 4}, b{BrickType::ShieldMonster, 2, 2};
  LevelManager::currentLevelData->levelGoals = {a, b};
  GameEndDialog2* d = Open(false);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Coins(), CurrencyManager::kStartCoins);
  EXPECT_EQ(LevelManager::currentSelectLevel, 9);
  EXPECT_EQ(d->failLevelText->text, "Level 9");
  EXPECT_EQ(d->scoreText->text, "600");
  EXPECT_FALSE(d->continueBtn->gameObject()->activeSelf());
  // ButtonOf ignores inactive buttons, so null here agrees with the hidden continue button.
  EXPECT_EQ(ButtonOf(d, "Next Level"), nullptr);
  EXPECT_FALSE(d->winContainer->activeSelf());
  EXPECT_TRUE(d->failContainer->activeSelf());
  ASSERT_EQ(d->GoalRows().size(), 2u);
  EXPECT_EQ(d->GoalRows()[0]->goalTargetNum->text, "6");  // left to break
  EXPECT_FALSE(d->GoalRows()[0]->tickImage->gameObject()->activeSelf());
  EXPECT_TRUE(d->GoalRows()[1]->tickImage->gameObject()->activeSelf());
  ASSERT_EQ(d->starsFill.size(), 3u);
  EXPECT_TRUE(d->starsFill[0]->gameObject()->activeSelf());
  EXPECT_TRUE(d->starsFill[1]->gameObject()->activeSelf());
  EXPECT_FALSE(d->starsFill[2]->gameObject()->activeSelf());
}

// Under "GOALS LEFT": what is left of each goal, the unfinished ones first, each face in the
// colours of its bricks.
TEST_F(GameEndDialogTest, ALossListsWhatIsLeftFirstInTheColoursOfItsBricks) {
  Played(4, 0, 1);
  // A reference into the shared level, so the bricks and goals added below are the ones the dialog
  // reads.
  LevelData& level = *LevelManager::currentLevelData;
  auto brick = [&level](BrickType type, BrickColor color) {
    level.bricks.emplace_back(static_cast<int>(type), 0, 3, 2);
    level.bricks.back().brickColor = color;
  };
  brick(BrickType::Ghost, BrickColor::None);
  brick(BrickType::Normal, BrickColor::Red);
  brick(BrickType::Normal, BrickColor::Blue);
  brick(BrickType::BombMonster, BrickColor::Yellow);
  brick(BrickType::CoinMonster, BrickColor::Red);
  // Left over, in order: 0, 9, 1 and 4. The finished goal stands first here, so the rows are right
  // only if the dialog moves it behind the others; those keep their order.
  level.levelGoals = {Goal{BrickType::Ghost, 3, 3}, Goal{BrickType::Normal, 14, 5}, Goal{BrickType::BombMonster, 2, 1},
                      Goal{BrickType::CoinMonster, 4, 0}};
  GameEndDialog2* d = Open(false);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->GoalRows().size(), 3u);  // room for three rows: the finished ghosts wait
  struct Row {
    const char* name;
    const char* left;
    std::vector<eng::Color> colours;
  } rows[] = {{"Zombie", "9", {Palette::Red, Palette::Blue}},
              {"Bomb Monster", "1", {Palette::Yellow}},
              {"Coin Monster", "4", {Palette::Red}}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].name);
    DialogGoalItem* row = d->GoalRows()[i];
    EXPECT_EQ(row->nameText->text, rows[i].name);
    EXPECT_EQ(row->goalTargetNum->text, rows[i].left);
    EXPECT_FALSE(row->tickImage->gameObject()->activeSelf());
    // The body and its bands, left to right.
    std::vector<eng::Color> seen;
    for (eng::Image* img : row->iconSlot->gameObject()->GetComponentsInChildren<eng::Image>())
      if (img->gameObject()->name() == "Band" || img->gameObject()->name() == "Body") seen.push_back(img->color);
    // Also guards the rotation below, which steps one past the beginning and needs at least one
    // element.
    ASSERT_FALSE(seen.empty());
    // For red and blue bricks the images come as blue body, red band; rotating by one gives red,
    // blue. A single colour is left as it is.
    std::rotate(seen.begin(), seen.begin() + 1, seen.end());  // the body, in the last colour, comes first
    // Merges neighbours only: red, red, blue becomes red, blue, while a colour returning later
    // would still fail the comparison.
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());  // a band may be drawn in two parts
    EXPECT_EQ(seen, rows[i].colours);
  }
}

TEST_F(GameEndDialogTest, WinStarsFlyInToRestAndOnlyTheEarnedOnesShow) {
  Played(3, 0, 2);
  GameEndDialog2* d = Open(true);
  ASSERT_NE(d, nullptr);
  // With the frames run by Open this makes 105, after which scale and rotation must have landed
  // exactly on their resting values.
  Frames(60);
  for (int i = 0; i < 3; ++i) {
    StarImage* s = d->starsFill[static_cast<size_t>(i)];
    EXPECT_EQ(s->gameObject()->activeSelf(), i < 2) << i;
    if (i < 2) {
      EXPECT_FLOAT_EQ(s->rectTransform()->scale, 1.0f);
      EXPECT_FLOAT_EQ(s->rotation, 0.0f);
    }
  }
}

// One button on one outcome of the same game of level 7, with the event, the report action and the
// selection it must leave.
struct ButtonCase {
  bool win;
  const char* label;
  AppEventType event;
  const char* action;
  int selectedAfter;  // the level the next game plays
};

class GameEndButtonsTest : public GameEndDialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GameEndButtonsTest, EachButtonClosesRaisesItsEventOnceAndReports) {
  const ButtonCase& c = GetParam();
  Played(7, 5, 1);
  GameEndDialog2* d = Open(c.win);
  ASSERT_NE(d, nullptr);
  // Taken while the dialog is alive; it reads null once the dialog is destroyed, when d itself may
  // no longer be used.
  eng::Weak<GameEndDialog2> weak(d);
  eng::Button* b = ButtonOf(d, c.label);
  ASSERT_NE(b, nullptr);
  // Called directly instead of through Click, which runs frames: the second tap has to arrive
  // before the dialog can go away.
  b->onClick();
  b->onClick();  // a double tap before the dialog is gone
  Frames();
  EXPECT_FALSE(weak.get());
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].type, c.event);
  EXPECT_FALSE(raised[0].info.has_value());
  EXPECT_EQ(LevelManager::currentSelectLevel, c.selectedAfter);
  // Compares the whole list, so a second report from the double tap would fail too. The last field
  // tells whether the game was won.
  EXPECT_EQ(reports, (std::vector<Report>{{"game_end", c.action, c.win ? "True" : "False"}}));
}

// A win moves the selection from 7 to 8, which Next Level and Home keep, while Retry ends on 7. A
// loss leaves 7 for both of its buttons.
INSTANTIATE_TEST_SUITE_P(
    All, GameEndButtonsTest,
    ::testing::Values(ButtonCase{true, "Next Level", AppEventType::RESTART_GAME, "next", 8},
                      ButtonCase{true, "Retry", AppEventType::RESTART_GAME, "restart", 7},  // the level just won
                      ButtonCase{true, "Home", AppEventType::BACK_HOME, "home", 8},
                      ButtonCase{false, "Retry", AppEventType::RESTART_GAME, "restart", 7},
                      ButtonCase{false, "Home", AppEventType::BACK_HOME, "home", 7}));

TEST_F(GameEndDialogTest, TheBackKeyGoesHome) {
  Played(4, 0, 0);
  Open(false);
  // True means that a dialog took the key; the event checked below shows that it acted like the
  // Home button.
  EXPECT_TRUE(PressBack());
  Frames();
  EXPECT_EQ(Showing(GameEndDialog2::kName), 0);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].type, AppEventType::BACK_HOME);
}

TEST_F(GameEndDialogTest, AWonBonusLevelIsFinishedAndRetryPlaysTheSameNumber) {
  Played(21, 7, 3);
  // Has to be set before Open, since the fixture starts with a main level and a win is settled as
  // the dialog opens.
  LevelManager::currentLevelData->levelType = LevelType::Bonus;
  GameEndDialog2* d = Open(true);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(BonusLevelManager::Instance().IsFinishBonusLevel(21));
  EXPECT_EQ(LevelManager::currentSelectLevel, 21);  // a bonus win does not move the selection
  EXPECT_EQ(d->winLevelText->text, "Bonus Level Completed!");
  EXPECT_EQ(Coins(), CurrencyManager::kStartCoins + 7);
  Click(ButtonOf(d, "Retry"));
  // Retry must not simply step back by one: the selection never moved, so that would give 20.
  EXPECT_EQ(LevelManager::currentSelectLevel, 21);
}

TEST_F(GameEndDialogTest, WinningTheLastLevelAndRetryingPlaysItAgain) {
  Played(LevelManager::MAX_LEVEL_COUNT, 0, 1);
  GameEndDialog2* d = Open(true);
  ASSERT_NE(d, nullptr);
  // There is no level beyond the last, so the win leaves the selection alone and Retry has nothing
  // to take back.
  EXPECT_EQ(LevelManager::currentSelectLevel, LevelManager::MAX_LEVEL_COUNT);
  Click(ButtonOf(d, "Retry"));
  EXPECT_EQ(LevelManager::currentSelectLevel, LevelManager::MAX_LEVEL_COUNT);
}

TEST_F(GameEndDialogTest, FirstWinOfLevel21OffersARatingBeforeGoingOnAndOnlyOnce) {
  std::vector<std::string> offered;
  std::function<void()> closeRateUs;
  // Stands in for the rating dialog: it notes where the offer came from and keeps the callback, so
  // the test decides when the rating closes. It refers to locals of this test, which is why
  // TearDown clears the opener.
  GameEndDialog2::rateUsOpener = [&](const std::string& from, std::function<void()> onClose) {
    offered.push_back(from);
    closeRateUs = std::move(onClose);
  };
  // Raises the maximum from 1 to 21, so this win counts as the first pass of the level.
  Played(21, 0, 2);
  GameEndDialog2* d = Open(true);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->shouldShowRateUs);
  Click(ButtonOf(d, "Next Level"));
  EXPECT_EQ(offered, (std::vector<std::string>{"clear"}));
  // The mark is set when the offer is made, before the rating dialog has closed.
  EXPECT_TRUE(CPlayerPrefs::GetBool(GameEndDialog2::kRateGuideKey));
  EXPECT_TRUE(raised.empty());  // the next level waits for the rating dialog
  ASSERT_TRUE(closeRateUs);
  closeRateUs();
  Frames();
  EXPECT_EQ(Count(AppEventType::RESTART_GAME), 1);

  // Winning it again (no longer a first pass, and already asked): straight on.
  raised.clear();
  // Set before Played, which keeps the higher value; level 21 is then below the maximum.
  LevelManager::currentMaxLevel = 30;
  Played(21, 0, 2);
  // With the mark removed, only the replay can be what holds the offer back.
  CPlayerPrefs::SetBool(GameEndDialog2::kRateGuideKey, false);
  GameEndDialog2* second = Open(true);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->shouldShowRateUs);
  Click(ButtonOf(second, "Next Level"));
  EXPECT_EQ(offered.size(), 1u);
  EXPECT_EQ(Count(AppEventType::RESTART_GAME), 1);
}

// SetUp leaves rateUsOpener null, so Next Level restarts at once and the mark stays unset.
TEST_F(GameEndDialogTest, WithoutARatingDialogTheOfferIsKeptForLater) {
  Played(51, 0, 1);
  GameEndDialog2* d = Open(true);
  ASSERT_NE(d, nullptr);
  Click(ButtonOf(d, "Next Level"));
  EXPECT_EQ(Count(AppEventType::RESTART_GAME), 1);
  EXPECT_FALSE(CPlayerPrefs::GetBool(GameEndDialog2::kRateGuideKey));
}

}  // namespace
