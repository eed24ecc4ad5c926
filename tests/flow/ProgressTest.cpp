#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/storage/SaveFailures.h"
#include "game/board/level/LevelData.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainMode.h"
#include "game/flow/Reg.h"
#include "game/flow/ScoreController.h"
#include "game/framework/GameResources.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/framework/storage/KVStorage.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/LevelRecordManager.h"
#include "tests/flow/ProgressFolder.h"

namespace {

LevelDataPtr LevelOfType(LevelType type) {
  auto level = std::make_shared<LevelData>();
  level->width = 7;
  level->levelType = type;
  return level;
}

struct ProgressTest : ::testing::Test {
  ProgressFolder folder;
  void TearDown() override {
    LevelManager::currentLevelData = nullptr;
    ScoreController::Instance().Coins = 0;
  }
  // Ends the selected level as the runner does, with this many coins earned in the game.
  static void EndLevel(bool win, LevelType type, int coins) {
    LevelManager::currentLevelData = LevelOfType(type);
    ScoreController::Instance().Coins = coins;
    LevelEndSettlement::NewGame();
    LevelEndSettlement::Settle(win);
  }
};

TEST_F(ProgressTest, UnlockedLevelDefaultsAndSurvivesARestart) {
  ProgressFolder::Restart();
  EXPECT_EQ(LevelManager::currentMaxLevel, 1);
  EXPECT_EQ(LevelManager::currentSelectLevel, 1);

  LevelManager::OnGameWin();  // saved at once: no other save follows
  ProgressFolder::Restart();
  EXPECT_EQ(LevelManager::currentMaxLevel, 2);
  EXPECT_EQ(LevelManager::currentSelectLevel, 2);

  // Replaying an old level unlocks nothing.
  LevelManager::SetSelectLevel(1);
  LevelManager::OnGameWin();
  EXPECT_EQ(LevelManager::currentMaxLevel, 2);

  // Test mode opens every level there is when nothing is stored, but a stored value wins.
  CPlayerPrefs::DeleteKey(LevelManager::kMaxLevelKey);
  CPlayerPrefs::Save();
  Reg::IsTestMode = true;
  ProgressFolder::Restart();
  EXPECT_GT(LevelManager::currentMaxLevel, 7);
  EXPECT_TRUE(GameResources::Text().Exists("Levels/" + std::to_string(LevelManager::currentMaxLevel)));
  CPlayerPrefs::SetInt(LevelManager::kMaxLevelKey, 7);
  CPlayerPrefs::Save();
  ProgressFolder::Restart();
  EXPECT_EQ(LevelManager::currentMaxLevel, 7);
  Reg::IsTestMode = false;
}

// The unlocked level read back is one that exists: at least 1, at most the last level of the series,
// and never a number without a level file (a hand edit, a damaged file, a series that shrank).
TEST_F(ProgressTest, StoredLevelIsClampedToTheLevelsThatExist) {
  int shipped = 1;
  while (shipped < LevelManager::MAX_LEVEL_COUNT && GameResources::Text().Exists("Levels/" + std::to_string(shipped + 1)))
    ++shipped;
  // A level past a gap after the shipped ones, while the series leaves room for one.
  const int beyond = std::min(shipped + 13, LevelManager::MAX_LEVEL_COUNT);
  const std::string overlay = folder.Path("assets");
  std::filesystem::create_directories(overlay + "/Levels");
  std::ofstream(overlay + "/Levels/" + std::to_string(beyond) + ".json") << "{}";
  std::ofstream(overlay + "/Levels/451.json") << "{}";  // beyond the series: never selected
  GameResources::Text().SetOverlay(overlay);
  for (auto [stored, expected] : {std::pair{0, 1}, {-3, 1}, {1, 1}, {beyond, beyond}, {451, beyond}, {99999, beyond},
                                  {2147483647, beyond}, {-2147483647 - 1, 1}}) {
    CPlayerPrefs::SetInt(LevelManager::kMaxLevelKey, stored);
    CPlayerPrefs::Save();
    ProgressFolder::Restart();
    EXPECT_EQ(LevelManager::currentMaxLevel, expected) << stored;
    EXPECT_EQ(LevelManager::currentSelectLevel, expected) << stored;
  }
  if (beyond - 1 > shipped) {
    // Between the shipped levels and the one beyond there are none: the highest one below is used.
    CPlayerPrefs::SetInt(LevelManager::kMaxLevelKey, beyond - 1);
    CPlayerPrefs::Save();
    ProgressFolder::Restart();
    EXPECT_EQ(LevelManager::currentMaxLevel, shipped);
    EXPECT_TRUE(GameResources::Text().Exists("Levels/" + std::to_string(LevelManager::currentMaxLevel)));
    // Reading never rewrites what is stored.
    EXPECT_EQ(CPlayerPrefs::GetInt(LevelManager::kMaxLevelKey), beyond - 1);
  }
  GameResources::Text().SetOverlay({});
}

// Temporary files of saves cut short pile up no more: the next start removes them, and only them.
TEST_F(ProgressTest, LeftoverTemporariesAreRemovedAtStart) {
  const std::string left[] = {"preferences.json.tmp-a1B2c3", "LevelRecord.json.tmp-zzzzzz",
                              "$P#8-GA@#eodr$.tmp-000000"};
  const std::string kept[] = {"notes.tmp-abc", "preferences.json", "x.tmp-abcdefg"};
  for (const auto& name : left) std::ofstream(folder.Path(name)) << "{";
  for (const auto& name : kept) std::ofstream(folder.Path(name)) << "{}";
  std::filesystem::create_directories(folder.Path("dir.tmp-abcdef"));
  SavedProgress::UseDataFolder(folder.dir);
  ProgressFolder::Restart();
  for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(folder.Path(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder.Path(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path("dir.tmp-abcdef")));
}

// A save that does not reach the disk is reported with its file, until a later save of it succeeds.
TEST_F(ProgressTest, AWinThatCannotBeSavedIsReported) {
  ProgressFolder::Restart();
  std::filesystem::remove_all(folder.dir);  // the folder went away (a card pulled, a full disk)
  LevelManager::OnGameWin();
  EXPECT_EQ(LevelManager::currentMaxLevel, 2);
  ASSERT_TRUE(eng::SaveFailures::Any());
  EXPECT_NE(eng::SaveFailures::First().find(folder.Path("preferences.json")), std::string::npos)
      << eng::SaveFailures::First();
  std::filesystem::create_directories(folder.dir);
  EXPECT_TRUE(CPlayerPrefs::Save());  // the unsaved values were kept for the next try
  EXPECT_FALSE(eng::SaveFailures::Any());
  ProgressFolder::Restart();
  EXPECT_EQ(LevelManager::currentMaxLevel, 2);
}

TEST_F(ProgressTest, FinishedBonusLevelsAreSavedAtOnceAndOnlyOnce) {
  BonusLevelManager::Instance().LevelFinish(21);
  BonusLevelManager::Instance().LevelFinish(21);
  BonusLevelManager::Instance().LevelFinish(20);  // not a bonus position
  ProgressFolder::Restart();
  EXPECT_EQ(BonusLevelManager::Instance().finishBonusLevel, (std::vector<int>{21}));
  EXPECT_EQ(MainMode::CalculateLevelType(21), LevelType::Main);
  EXPECT_EQ(MainMode::CalculateLevelType(31), LevelType::Bonus);
  // A damaged list reads as no finished bonus instead of failing.
  KVStorage::SetString(BonusLevelManager::bonusLevelListKey, "21,x");
  KVStorage::Flush();
  ProgressFolder::Restart();
  EXPECT_TRUE(BonusLevelManager::Instance().finishBonusLevel.empty());
}

TEST_F(ProgressTest, WinCreditsTheGamesCoinsOnceAndALossNone) {
  const int start = CurrencyManager::Instance().Coins();
  LevelManager::SetSelectLevel(3);
  EndLevel(false, LevelType::Main, 12);
  EXPECT_EQ(CurrencyManager::Instance().Coins(), start);
  EXPECT_EQ(LevelManager::currentSelectLevel, 3);
  EXPECT_EQ(LevelEndSettlement::wonLevel, 0);
  EndLevel(true, LevelType::Main, 12);
  EXPECT_EQ(CurrencyManager::Instance().Coins(), start + 12);
  // A second end of the same game (two end dialogs, say) settles nothing more.
  LevelEndSettlement::Settle(true);
  EXPECT_EQ(CurrencyManager::Instance().Coins(), start + 12);
  EXPECT_EQ(LevelManager::currentSelectLevel, 4);
  ProgressFolder::Restart();
  EXPECT_EQ(CurrencyManager::Instance().Coins(), start + 12);
}

TEST_F(ProgressTest, RestartAfterAWinReplaysTheLevelThatWasWon) {
  struct Case {
    int level;
    LevelType type;
    int next;  // selected after the win
  } cases[] = {{7, LevelType::Main, 8}, {15, LevelType::Special, 16}, {450, LevelType::Main, 450},
               {21, LevelType::Bonus, 21}};
  for (const Case& c : cases) {
    LevelManager::currentMaxLevel = 450;
    LevelManager::SetSelectLevel(c.level);
    EndLevel(true, c.type, 0);
    EXPECT_EQ(LevelManager::currentSelectLevel, c.next) << c.level;
    LevelEndSettlement::SelectWonLevelAgain();
    EXPECT_EQ(LevelManager::currentSelectLevel, c.level) << c.level;
  }
  // The bonus is finished: level 21 is now played as the main level.
  EXPECT_EQ(MainMode::CalculateLevelType(21), LevelType::Main);
}

TEST_F(ProgressTest, WinEndRecordsStarsAndPaysOnlyNewOnes) {
  auto& score = ScoreController::Instance();
  auto& wallet = CurrencyManager::Instance();
  LevelManager::currentMaxLevel = 5;
  LevelManager::SetSelectLevel(5);
  LevelManager::currentLevelData = LevelOfType(LevelType::Special);
  score.totalScore = 1;
  score.maxScore = 300;  // one star
  const int stars = wallet.Star();
  LevelEndSettlement::NewGame();
  MainMode::ShowWinEnd(LevelType::Special);
  EXPECT_EQ(wallet.Star(), stars + 1);
  EXPECT_EQ(LevelRecordManager::Instance().GetLevelRecord(5).star, 1);
  EXPECT_EQ(LevelManager::currentSelectLevel, 6);
  // Winning it again with three stars pays the two missing ones.
  LevelManager::SetSelectLevel(5);
  score.totalScore = 300;
  LevelEndSettlement::NewGame();
  MainMode::ShowWinEnd(LevelType::Special);
  EXPECT_EQ(wallet.Star(), stars + 3);
  EXPECT_EQ(LevelRecordManager::Instance().GetLevelRecord(5).star, 3);
  // A bonus result belongs to no numbered level: no record, no stars.
  LevelManager::currentMaxLevel = 21;
  LevelManager::SetSelectLevel(21);
  LevelManager::currentLevelData = LevelOfType(LevelType::Bonus);
  LevelEndSettlement::NewGame();
  MainMode::ShowWinEnd(LevelType::Bonus);
  EXPECT_EQ(wallet.Star(), stars + 3);
  EXPECT_EQ(LevelRecordManager::Instance().GetLevelRecord(21).star, 0);
  EXPECT_TRUE(BonusLevelManager::Instance().IsFinishBonusLevel(21));
}

}  // namespace
