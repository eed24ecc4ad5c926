/*
 * Checks how kills turn into points and points into stars, and how a level number decides the kind
 * of level and its bonus file. The score tests share the ScoreController singleton, which the
 * fixture resets before each test with level 1 selected and 21 entries loaded. The target depends
 * on both the selected level and its data, so a test that changes either has the target computed
 * again before reading it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/board/level/LevelData.h"
#include "game/cannon/ECharacterState.h"
#include "game/flow/BonusLevel.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainMode.h"
#include "game/flow/Reg.h"
#include "game/flow/ScoreController.h"
#include "tests/flow/ProgressFolder.h"

namespace {

// Fills rows of seven, so 21 entries take x 0 to 6 in rows 0 to 2 and no cell is used twice.
LevelDataPtr LevelWithEntries(int n) {
  auto level = std::make_shared<LevelData>();
  level->width = 7;
  for (int i = 0; i < n; ++i) {
    BrickData b;
    b.type = 1;
    b.x = i % 7;
    b.y = i / 7;
    b.life = 1;
    level->bricks.push_back(b);
  }
  return level;
}

struct ScoreFixture : ::testing::Test {
  void SetUp() override {
    LevelManager::currentSelectLevel = 1;
    LevelManager::currentLevelData = LevelWithEntries(21);
    // Has to follow the two assignments above: the reset works out the target from them, so tests
    // can read MaxScore() straight away.
    ScoreController::Instance().ResetGame();
  }
};

TEST_F(ScoreFixture, ChainOfKillsGrowsByTenAndResetsAtTurnEnd) {
  auto& score = ScoreController::Instance();
  for (int i = 0; i < 4; ++i) score.OnBrickDie();
  EXPECT_EQ(score.TotalScore(), 10 + 20 + 30 + 40);
  EXPECT_EQ(score.GetCurrentBrickScore(), 40);
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          ECharacterState::WaitTurn);
  // The turn end broke the chain, so this kill is worth 10 again instead of 50: 100 + 10 = 110.
  score.OnBrickDie();
  EXPECT_EQ(score.TotalScore(), 110);
}

TEST_F(ScoreFixture, StarThresholdsFollowTheLevelsTarget) {
  auto& score = ScoreController::Instance();
  ASSERT_EQ(score.MaxScore(), 550);  // 21 entries: v = 10, 10 * (1 + ... + 10)
  struct Case {
    int points, stars;
  } cases[] = {{0, 0}, {1, 1}, {366, 1}, {367, 2}, {549, 2}, {550, 3}, {900, 3}};
  // Two thirds of 550 is about 366.67, so 366 points still give one star and 367 give two. The
  // third star needs the full 550.
  for (const Case& c : cases) {
    score.totalScore = c.points;
    EXPECT_EQ(score.GetStarCount(), c.stars) << c.points << " points";
  }
}

TEST_F(ScoreFixture, HalvedLevelsAndTinyLevels) {
  auto& score = ScoreController::Instance();
  for (int halved : {4, 26, 30}) {
    LevelManager::currentSelectLevel = halved;
    // Selecting a level does not update the target by itself, so it is recomputed for each number.
    // Here 550 / 2 = 275.
    score.CalculationMaxScore();
    EXPECT_EQ(score.MaxScore(), 275) << "level " << halved;
  }
  for (int whole : {3, 5, 14, 25, 27, 40}) {
    LevelManager::currentSelectLevel = whole;
    score.CalculationMaxScore();
    EXPECT_EQ(score.MaxScore(), 550) << "level " << whole;
  }
  // One entry: no target at all. Nothing scored must still be no stars.
  LevelManager::currentSelectLevel = 1;
  LevelManager::currentLevelData = LevelWithEntries(1);
  score.ResetGame();
  EXPECT_EQ(score.MaxScore(), 0);
  EXPECT_EQ(score.GetStarCount(), 0);
  // The first 10 points already reach a target of 0, hence three stars at once.
  score.OnBrickDie();
  EXPECT_EQ(score.GetStarCount(), 3);
}

TEST_F(ScoreFixture, ScoresStayInRangeOnHugeLevelsAndLongGames) {
  // 100,002 entries: v = 50,001 and 10 * (1 + ... + v) is past the largest int.
  LevelManager::currentLevelData = LevelWithEntries(100002);
  auto& score = ScoreController::Instance();
  score.ResetGame();
  EXPECT_EQ(score.MaxScore(), std::numeric_limits<int>::max());
  // A chain long enough to pass the largest int: the score stops there instead of wrapping.
  for (int i = 0; i < 25000; ++i) score.OnBrickDie();
  // The sum 10 * (1 + ... + n) passes the largest int at kill 20,724, so the remaining kills of
  // the 25,000 test that the score stays there.
  EXPECT_EQ(score.TotalScore(), std::numeric_limits<int>::max());
  EXPECT_EQ(score.GetStarCount(), 3);
}

TEST(MainModeLevelType, NumberedLevels) {
  ProgressFolder folder;  // finishing a bonus saves the list
  struct Case {
    int level;
    LevelType type;
  } cases[] = {{1, LevelType::Main},    {5, LevelType::Special}, {10, LevelType::Main},
               {11, LevelType::Bonus},  {15, LevelType::Special}, {20, LevelType::Main},
               {21, LevelType::Bonus},  {450, LevelType::Main},   {441, LevelType::Bonus}};
  for (const Case& c : cases) EXPECT_EQ(MainMode::CalculateLevelType(c.level), c.type) << "level " << c.level;
  BonusLevelManager::Instance().LevelFinish(21);
  EXPECT_EQ(MainMode::CalculateLevelType(21), LevelType::Main);
  // The list sits in a singleton that outlives this test, and a 21 left in it would make level 21
  // read as Main later.
  BonusLevelManager::Instance().finishBonusLevel.clear();
}

TEST(MainModeLevelType, BonusFileNumbers) {
  struct Case {
    int level, file;
  } cases[] = {{11, 1}, {21, 2}, {31, 3}, {101, 10}, {441, 44}, {450, 45}};
  // The file number is the level divided by ten, rounded down: 101 gives 10 and 441 gives 44.
  for (const Case& c : cases) EXPECT_EQ(BonusLevel::FileNumber(c.level), c.file) << "level " << c.level;
}

}  // namespace
