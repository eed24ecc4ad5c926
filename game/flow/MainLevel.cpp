#include "game/flow/MainLevel.h"

#include "game/board/BrickZone.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"

LevelDataPtr MainLevel::LoadLevel() {
  return LevelSource::Load("Levels/" + std::to_string(LevelManager::currentSelectLevel));
}

void MainLevel::Revive() {
  if (BrickZone* zone = BrickZone::Instance()) zone->MoveUpRevive();
}

// The goal dialog arrives with the dialogs; until then play starts at once.
void MainLevel::ShowGameStartDialog() {
  if (GameController* controller = GameController::Instance()) controller->BeginBattle();
}

// No revive dialog yet: the offer counts as declined.
void MainLevel::ShowReviveDialog(std::function<void()> onFailure) {
  if (onFailure) onFailure();
}
