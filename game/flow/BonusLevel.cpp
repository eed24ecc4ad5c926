/*
 * Picks the bonus board from the selected level, begins battle with no dialog in between, and
 * routes a revive offer either back to the board or to the win screen.
 */
#include "game/flow/BonusLevel.h"

#include <algorithm>

#include "game/board/BrickZone.h"
#include "game/flow/GameController.h"
#include "game/flow/MainMode.h"
#include "game/flow/ReviveOffer.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"

// Integer division drops the last digit: level 11 gives 1 and level 29 gives 2.
int BonusLevel::FileNumber(int level) { return std::min(LevelManager::MAX_BOUNDS_LEVEL_COUNT, level / 10); }

LevelDataPtr BonusLevel::LoadLevel() {
  return LevelSource::Load("BonusLevels/" + std::to_string(FileNumber(LevelManager::currentSelectLevel)));
}

void BonusLevel::ShowGameStartDialog() {
  if (GameController* controller = GameController::Instance()) controller->BeginBattle();
}

// A bonus level cannot be lost: declining its revive leads to the win.
void BonusLevel::ShowReviveDialog(std::function<void()>) {
  BrickZone* zone = BrickZone::Instance();
  ReviveOffer::Make(
      zone ? zone->reviveTimes : 0, [] {
        // Looked up again when the callback runs, so no zone pointer is held from the offer.
        if (BrickZone* z = BrickZone::Instance()) z->OnRevive();
      },
      [] { MainMode::ShowWinEnd(LevelType::Bonus); });
}
