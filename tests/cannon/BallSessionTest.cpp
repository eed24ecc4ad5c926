/*
 * Tests how the colours of the next balls are chosen from the bricks on the board. FakeBoard
 * supplies the rows, NormalBallAnalytic plans colours from the lowest row that holds zombies, and
 * GameBallSession keeps the two-entry ball list and the colour history. The session is reached
 * through static members that outlive a test, so a test that uses it calls NewSession first. Where
 * the choice is random, tests either leave one possible answer or check properties that hold for
 * any draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/cannon/GameBallSession.h"
#include "game/cannon/NormalBallAnalytic.h"
#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"

namespace {

using C = BrickColor;
constexpr int kZombie = 1, kPlain = 0, kBox = 40;

// A board held as row number to bricks. Rows without an entry read as empty, and AllBricks runs
// from the lowest row up, in insertion order within a row, because std::map is sorted by key.
struct FakeBoard : IColorBoard {
  int rows = 14;
  std::map<int, std::vector<ColorBoardBrick>> grid;
  int RowCount() const override { return rows; }
  std::vector<ColorBoardBrick> BricksInRow(int row) const override {
    auto it = grid.find(row);
    return it == grid.end() ? std::vector<ColorBoardBrick>{} : it->second;
  }
  std::vector<ColorBoardBrick> AllBricks() const override {
    std::vector<ColorBoardBrick> all;
    for (auto& [r, list] : grid) all.insert(all.end(), list.begin(), list.end());
    return all;
  }
  void Zombie(int row, C c) { grid[row].push_back({kZombie, c, true}); }
  void Plain(int row, C c) { grid[row].push_back({kPlain, c, false}); }
  // The box has no colour of its own and is not a goal; the type and colour of the brick inside it
  // are what the session can count.
  void Box(int row, C inner) { grid[row].push_back({kBox, C::None, false, true, kZombie, inner}); }
};

class BallSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeds the shared generator before each test, so results do not depend on which tests ran
    // earlier.
    GameRandom::Seed(11);
    level = std::make_shared<LevelData>();
    level->levelType = LevelType::Main;
  }
  FakeBoard board;
  LevelDataPtr level;
};

TEST_F(BallSessionTest, InitialColoursComeFirstThenTheListAdvances) {
  board.Zombie(3, C::Red);
  board.Zombie(4, C::Blue);
  level->initBallColors = {C::Red, C::Blue};
  GameBallSession::NewSession(level, &board);
  EXPECT_EQ(GameBallSession::brickColorList, (std::vector<C>{C::Red, C::Blue}));
  EXPECT_EQ(GameBallSession::CurrentColor(), C::Red);
  GameBallSession::NextTurn();
  ASSERT_EQ(GameBallSession::brickColorList.size(), 2u);
  EXPECT_EQ(GameBallSession::CurrentColor(), C::Blue);
  C next = GameBallSession::brickColorList[1];
  EXPECT_TRUE(next == C::Red || next == C::Blue);
  // Two initial colours plus the one drawn by NextTurn; the history keeps colours that have
  // already left the list.
  EXPECT_EQ(GameBallSession::historyColors.size(), 3u);
}

TEST_F(BallSessionTest, ColoursGoneFromTheBoardAreReplacedButRainbowStays) {
  board.Zombie(2, C::Red);
  board.Zombie(2, C::Blue);
  level->initBallColors = {C::Red, C::Blue};
  GameBallSession::NewSession(level, &board);
  GameBallSession::SetRainbowTimeIndex(1);
  GameBallSession::SetRainbowTimeIndex(7);  // ignored
  EXPECT_EQ(GameBallSession::brickColorList, (std::vector<C>{C::Red, C::Rainbow}));
  board.grid[2] = {{kZombie, C::Blue, true}};  // the red zombie is gone
  // The list moves up, so Rainbow goes from slot 1 to slot 0. It is no board colour, yet it must
  // survive the replacement of missing colours.
  GameBallSession::NextTurn();
  EXPECT_EQ(GameBallSession::brickColorList[0], C::Rainbow);
  EXPECT_EQ(GameBallSession::brickColorList[1], C::Blue);
  // A red entry still on the list is replaced at the next adjustment.
  GameBallSession::brickColorList = {C::Red, C::Red};
  GameBallSession::NextTurn();
  for (C c : GameBallSession::brickColorList) EXPECT_EQ(c, C::Blue);
}

TEST_F(BallSessionTest, BoardColoursRankZombiesBeforeHeldZombiesAndFallBackToGreen) {
  GameBallSession::NewSession(level, &board);
  EXPECT_EQ(GameBallSession::GetBoardBrickColors(), (std::vector<C>{C::Green}));
  board.Box(1, C::Purple);
  board.Plain(1, C::Red);  // not a goal: never counts
  EXPECT_EQ(GameBallSession::GetBoardBrickColors(), (std::vector<C>{C::Purple}));
  board.Zombie(5, C::Yellow);
  board.Zombie(6, C::Yellow);
  // Held zombies count only while no open zombie is on the board, so Purple disappears here rather
  // than joining Yellow. The two yellow zombies give one entry.
  EXPECT_EQ(GameBallSession::GetBoardBrickColors(), (std::vector<C>{C::Yellow}));
}

TEST_F(BallSessionTest, RepeatFilterAvoidsAThirdEqualColour) {
  board.Zombie(9, C::Green);
  board.Zombie(9, C::Red);
  GameBallSession::NewSession(level, &board);
  // The filter looks at the last two entries: Green twice means Green is to be avoided next.
  // Different entries, or just one entry, give None.
  GameBallSession::historyColors = {C::Blue, C::Green, C::Green};
  EXPECT_EQ(GameBallSession::CalculationFilterColor(), C::Green);
  // Repeated because the pick is random: with Green filtered out, Red is the only colour left and
  // must come up on every draw.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(GameBallSession::GetBrickColorWithFilter(), C::Red);
  GameBallSession::historyColors = {C::Green, C::Red};
  EXPECT_EQ(GameBallSession::CalculationFilterColor(), C::None);
  GameBallSession::historyColors = {C::Green};
  EXPECT_EQ(GameBallSession::CalculationFilterColor(), C::None);
  // With one colour on the board the filter cannot remove it.
  EXPECT_EQ(GameBallSession::GetRandomColor({C::Green}, C::Green), C::Green);
  // With no colours to pick from, the result is None rather than an index into an empty list.
  EXPECT_EQ(GameBallSession::GetRandomColor({}, C::None), C::None);
}

TEST_F(BallSessionTest, ControlRowIsTheLowestZombieRowFromRowOne) {
  board.Zombie(0, C::Purple);  // row 0 is never looked at
  board.Plain(1, C::Yellow);   // a row of other bricks does not count
  board.Zombie(3, C::Red);
  board.Zombie(3, C::Blue);
  board.Zombie(3, C::Red);
  board.Zombie(6, C::Green);
  NormalBallAnalytic a(&board);
  int step = -1;
  EXPECT_EQ(a.GetMinRowBricks(step, false), (std::vector<C>{C::Red, C::Blue, C::Red}));
  // The step is the row number less one: the lowest row that counts is 3, so 2.
  EXPECT_EQ(step, 2);
  // With true, repeated colours are dropped and the order of first appearance is kept.
  EXPECT_EQ(a.GetMinRowBricks(step, true), (std::vector<C>{C::Red, C::Blue}));
  FakeBoard empty;
  NormalBallAnalytic none(&empty);
  GameBallSession::NewSession(level, &empty);
  none.GetMinRowBricks(step, false);
  // With no zombie row the step still gets a value, 5, replacing the 2 left from the earlier call.
  EXPECT_EQ(step, 5);
}

TEST_F(BallSessionTest, MostFrequentColourWinsTiesToTheFirst) {
  int n = 0;
  EXPECT_EQ(NormalBallAnalytic::GetMaxNumColor({C::Blue, C::Red, C::Red, C::Blue}, n), C::Blue);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(NormalBallAnalytic::GetMaxNumColor({C::Blue, C::Red, C::Red}, n), C::Red);
  EXPECT_EQ(n, 2);
  struct {
    // The results follow half of n rounded up, limited to 3: 3 gives 2, 5 gives 3, and 9 gives 3
    // instead of 5.
    int n, num;
  } steps[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {9, 3}};
  for (auto s : steps) EXPECT_EQ(NormalBallAnalytic::GetControlStep(s.n), s.num) << s.n;
}

TEST_F(BallSessionTest, FiveControlBricksPlanTheControlColourThreeTimes) {
  for (int i = 0; i < 5; ++i) board.Zombie(5, C::Red);
  board.Zombie(8, C::Blue);
  board.Zombie(8, C::Yellow);
  GameBallSession::NewSession(level, &board);
  // The order of the plan is random, so many seeds are tried and only its length and number of
  // reds are checked. Five reds in the control row mean three red turns, as GetControlStep(5) is
  // 3.
  for (int seed = 1; seed <= 20; ++seed) {
    GameRandom::Seed(seed);
    NormalBallAnalytic a(&board);
    a.ReSelectedControlColor();
    EXPECT_EQ(a.controlColor, C::Red);
    // Step 4 plans up to four turns; it stops once the last red is placed.
    EXPECT_GE(a.controlColors.size(), 3u);
    EXPECT_LE(a.controlColors.size(), 4u);
    EXPECT_EQ(std::count(a.controlColors.begin(), a.controlColors.end(), C::Red), 3);
  }
}

TEST_F(BallSessionTest, ControlRowNextToTheCannonPlansOnlyTheControlColour) {
  board.Zombie(1, C::Blue);
  board.Zombie(7, C::Red);
  GameBallSession::NewSession(level, &board);
  NormalBallAnalytic a(&board);
  a.ReSelectedControlColor();
  // Row 1 gives step 0, so there are no turns to fill with other colours, and the red zombie in
  // row 7 has no part in the plan.
  EXPECT_EQ(a.controlColors, (std::deque<C>{C::Blue}));
}

TEST_F(BallSessionTest, TranslateBallsTwiceRestoresTheOrder) {
  board.Zombie(2, C::Red);
  board.Zombie(2, C::Blue);
  level->initBallColors = {C::Red, C::Blue};
  GameBallSession::NewSession(level, &board);
  GameBallSession::TranslateBalls();
  EXPECT_EQ(GameBallSession::brickColorList, (std::vector<C>{C::Blue, C::Red}));
  GameBallSession::TranslateBalls();
  EXPECT_EQ(GameBallSession::brickColorList, (std::vector<C>{C::Red, C::Blue}));
}

TEST_F(BallSessionTest, SpecialLevelsFillBothSlotsFromTheAnalyser) {
  board.Zombie(2, C::Yellow);
  level->levelType = LevelType::Special;
  level->initBallColors = {C::Red, C::Blue};  // not used by special levels
  GameBallSession::NewSession(level, &board);
  // Yellow is the only zombie colour, so the outcome is certain, and Red or Blue here would mean
  // the level's list had been used.
  EXPECT_EQ(GameBallSession::brickColorList, (std::vector<C>{C::Yellow, C::Yellow}));
}

TEST_F(BallSessionTest, InitBallsStartWithTheControlColourWhenTheLevelGivesNone) {
  board.Zombie(2, C::Purple);
  board.Zombie(2, C::Purple);
  board.Zombie(4, C::Green);
  GameBallSession::NewSession(level, &board);
  auto& list = GameBallSession::brickColorList;
  ASSERT_EQ(list.size(), 2u);
  // Two purples in the control row call for one purple turn, which leaves the other slot for
  // Green. The slots are searched because either order is acceptable.
  EXPECT_TRUE(std::find(list.begin(), list.end(), C::Purple) != list.end());
  EXPECT_TRUE(std::find(list.begin(), list.end(), C::Green) != list.end());
}

TEST_F(BallSessionTest, LevelColoursListZombiesThenHeldZombies) {
  BrickData box;
  box.type = kBox;
  box.subBrick = std::make_unique<BrickData>();
  box.subBrick->type = kZombie;
  box.subBrick->brickColor = C::Purple;
  BrickData z;
  z.type = kZombie;
  z.brickColor = C::Red;
  // The box goes in first, yet Red must be listed first, so the ranking decides and not the
  // level's order. Unlike the board colours, the held Purple stays in the list beside an open
  // zombie. BrickData is moved in because it owns its subBrick through a unique_ptr.
  level->bricks.push_back(std::move(box));
  level->bricks.push_back(std::move(z));
  GameBallSession::NewSession(level, &board);
  EXPECT_EQ(GameBallSession::allBrickColorsInLevels, (std::vector<C>{C::Red, C::Purple}));
  GameBallSession::GameEnd();
  EXPECT_TRUE(GameBallSession::historyColors.empty());
}

}  // namespace
