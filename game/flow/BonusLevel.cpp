#include "game/flow/BonusLevel.h"

#include <algorithm>

#include "game/flow/GameController.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/flow/ScoreController.h"

LevelDataPtr BonusLevel::LoadLevel() {
  const int file = std::min(LevelManager::MAX_BOUNDS_LEVEL_COUNT, LevelManager::currentSelectLevel / 10);
  return LevelSource::Load("BonusLevels/" + std::to_string(file));
}

void BonusLevel::ShowGameStartDialog() {
  if (GameController* controller = GameController::Instance()) controller->BeginBattle();
}

// A bonus level cannot be lost: declining its revive leads to the win.
void BonusLevel::ShowReviveDialog(std::function<void()>) {
  GameEndBanner::Show(true, ScoreController::Instance().GetStarCount());
}
