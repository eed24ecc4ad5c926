/*
 * Turns a won level into progress and wallet coins, and remembers its number so a restart can
 * select it again.
 */
#include "game/flow/LevelEndSettlement.h"

#include "game/board/level/LevelData.h"
#include "game/flow/BonusLevelManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreController.h"
#include "game/meta/CurrencyManager.h"

void LevelEndSettlement::Settle(bool win) {
  wonLevel = 0;
  if (!win) return;
  const int level = LevelManager::currentSelectLevel;
  // Noted before OnGameWin moves the selection: after winning level 7 the selection is 8, but
  // wonLevel stays 7.
  wonLevel = level;
  const auto& data = LevelManager::currentLevelData;
  if (data && data->levelType == LevelType::Bonus)
    BonusLevelManager::Instance().LevelFinish(level);
  else
    LevelManager::OnGameWin();
  const int coins = ScoreController::Instance().Coins;
  if (coins > 0) CurrencyManager::Instance().Add(CurrencyType::Coin, coins, VirtualEarnOrigin::CommonLevelFinish);
}

void LevelEndSettlement::SelectWonLevelAgain() {
  if (wonLevel > 0) LevelManager::SetSelectLevel(wonLevel);
}
