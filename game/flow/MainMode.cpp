/*
 * Runs the numbered levels from the choice of type to the final result. Setup fixes the level type
 * and its performer, and must come before LoadLevel, ShowGameStartDialog or Revive, which go
 * straight to that performer. CheckGameEnd decides whether a turn ended the game, and GameOver
 * leads to ShowFinalEndDialog, without an offer for a win and usually through a revive offer for a
 * loss. finalShown_ lets one result through per game and is rearmed by OnStartNewGame.
 */
#include "game/flow/MainMode.h"

#include "engine/core/Time.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/cannon/Character.h"
#include "game/flow/BonusLevel.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainLevel.h"
#include "game/flow/ScoreController.h"
#include "game/flow/SpecialLevel.h"
#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/GuidePerformer.h"
#include "game/meta/LevelRecordManager.h"
#include "game/platform/GameAnalytics.h"

namespace {
constexpr int kMaxReviveNum = BrickZone::maxReviveNum;

// The win flourish: every brick left on the board dies one by one, quicker and quicker.
eng::Routine SettleLevelComplete(std::vector<eng::Weak<BrickBase>> bricks, std::function<void()> then) {
  float upper = 0.25f;
  for (auto& weak : bricks) {
    // Weak references let a brick that vanished during the waits be skipped; its wait still runs.
    if (BrickBase* brick = weak.get()) brick->OnDie();
    co_await eng::WaitSeconds{GameRandom::Range(0.02f, upper)};
    // The longest possible wait shrinks by the frame time after each brick, from 0.25 s down to a
    // floor of 0.02 s, where the random range closes to a single value.
    upper = std::max(0.02f, upper - eng::Time::deltaTime());
  }
  co_await eng::WaitSeconds{0.4f};
  then();
}
}  // namespace

// Level 21 is a bonus level until its bonus is finished, then a main one. Levels 5, 15 and 25 are
// special, while 10 and 20 stay main. Level 1 would pass the modulo test, so the check for more
// than 10 keeps it out.
LevelType MainMode::CalculateLevelType(int level) {
  if (level > 10 && (level - 1) % 10 == 0 && !BonusLevelManager::Instance().IsFinishBonusLevel(level))
    return LevelType::Bonus;
  if (level % 5 == 0 && level % 10 != 0) return LevelType::Special;
  return LevelType::Main;
}

LevelType MainMode::CalculateLevelType(LevelType type) {
  return type == LevelType::None ? CalculateLevelType(LevelManager::currentSelectLevel) : type;
}

void MainMode::SelectPerformer(LevelType type) {
  switch (type) {
    case LevelType::Bonus: levelPerformer_ = std::make_unique<BonusLevel>(); break;
    case LevelType::Special: levelPerformer_ = std::make_unique<SpecialLevel>(); break;
    default: levelPerformer_ = std::make_unique<MainLevel>(); break;
  }
}

void MainMode::Setup(LevelType type) {
  levelType = CalculateLevelType(type);
  SelectPerformer(levelType);
}

void MainMode::Refresh(LevelType type) { Setup(type); }

LevelDataPtr MainMode::LoadLevel() {
  levelData_ = levelPerformer_->LoadLevel();
  if (!levelData_) return nullptr;
  // The type is stamped on the data because OnStartNewGame picks the performer from it.
  levelData_->levelType = levelType;
  LevelDataUtils::GenerationGoals(*levelData_);
  LevelDataUtils::CheckZombiesBrickConfig(*levelData_);
  return levelData_;
}

void MainMode::OnStartNewGame() {
  finalShown_ = false;
  if (levelData_) SelectPerformer(levelData_->levelType);
  GameAnalytics::LevelStart(LevelManager::currentSelectLevel, levelType == LevelType::Bonus);
}

void MainMode::ShowGameStartDialog() { levelPerformer_->ShowGameStartDialog(); }

void MainMode::CreateNewRow() {
  if (BrickZone* zone = BrickZone::Instance()) zone->CreateNewHor();
}

bool MainMode::CheckGameEnd(bool isReachBottom, bool& win) {
  win = false;
  // During a playback the goals and the cannon's lives are ignored: only reaching the bottom ends
  // the game, and never as a win.
  if (GameAnalytics::IsPlaybackRunning()) return isReachBottom;
  // A level without goals is won by clearing the board (the board reports that), never by default.
  const auto& level = LevelManager::currentLevelData;
  if (level && !level->levelGoals.empty()) {
    bool all = true;
    for (const Goal& g : level->levelGoals) all = all && g.targetProgress >= g.targetNum;
    if (all) {
      win = true;
      return true;
    }
  }
  // A board cleared while balls were out has already stopped the game as won (a level without goals
  // is won only that way); the turn end after the balls came home is where the win reaches its end.
  GameController* controller = GameController::Instance();
  if (controller && controller->GameState() == GameController::State::Stop && controller->isWin) {
    win = true;
    return true;
  }
  Character* cannon = Character::Instance();
  // Having no life left ends the game as a loss, since win is still false here. The goal test
  // comes earlier, so a last shot that meets every goal wins.
  if (cannon && !cannon->CheckLeftLife()) return true;
  return isReachBottom;
}

void MainMode::GameOver(bool win) {
  if (GuidePerformer::Instance().IsRunning()) {
    GuidePerformer::Instance().PlayGuideAgain();
    return;
  }
  if (win) {
    GameController* controller = GameController::Instance();
    BrickZone* zone = BrickZone::Instance();
    // Only a game already stopped as won gets the flourish; a goal win with the controller in
    // another state goes straight to the end.
    if (controller && zone && controller->GameState() == GameController::State::Stop && controller->isWin) {
      std::vector<eng::Weak<BrickBase>> bricks;
      for (BrickBase* b : zone->GetAllActivationBricks()) bricks.emplace_back(b);
      CollectionHelper::Shuffle(bricks);
      controller->StartRoutine(SettleLevelComplete(std::move(bricks), [this] { ShowFinalEndDialog(true); }));
    } else {
      ShowFinalEndDialog(true);
    }
    return;
  }
  BrickZone* zone = BrickZone::Instance();
  if (zone && zone->reviveTimes > kMaxReviveNum) {
    ShowFinalEndDialog(false);
    return;
  }
  // The final loss is passed as the refusal, so it waits until the revive is declined.
  levelPerformer_->ShowReviveDialog([this] { ShowFinalEndDialog(false); });
}

void MainMode::ShowFinalEndDialog(bool win) {
  // One end per game, however many ways the board and the turn end report it.
  if (finalShown_) return;
  finalShown_ = true;
  if (win) {
    ShowWinEnd(levelType);
    return;
  }
  const int level = LevelManager::currentSelectLevel;
  LevelEndSettlement::Settle(false);
  GameEndBanner::Show(false, 0);
  if (GameController* controller = GameController::Instance()) controller->Warning(false);
  if (levelType != LevelType::Bonus) GameAnalytics::LevelFail(level);
}

void MainMode::ShowWinEnd(LevelType type) {
  // Read before Settle, because a win moves the selection on and the analytics call below must
  // report the level just played.
  const int level = LevelManager::currentSelectLevel;
  const int stars = ScoreController::Instance().GetStarCount();
  // A bonus level is played under the number of the level after it; its result is not that level's.
  if (type != LevelType::Bonus) {
    const int gain = LevelRecordManager::Instance().AddNewRecord(level, stars);
    if (gain > 0) CurrencyManager::Instance().Add(CurrencyType::Star, gain, VirtualEarnOrigin::None);
  }
  LevelEndSettlement::Settle(true);
  GameEndBanner::Show(true, stars);
  GameAnalytics::LevelUp(level);
}

void MainMode::Revive() { levelPerformer_->Revive(); }
