/*
 * Loads the selected numbered level and connects the board and the controller to the start and
 * revive steps of a game. A lost game goes through OfferRevive, which hands ReviveOffer the
 * board's revive as acceptance and the caller's callback as refusal.
 */
#include "game/flow/MainLevel.h"

#include "game/board/BrickZone.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/flow/ReviveOffer.h"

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

void MainLevel::ShowReviveDialog(std::function<void()> onFailure) { OfferRevive(std::move(onFailure), true); }

void MainLevel::OfferRevive(std::function<void()> onFailure, bool hideWarning) {
  BrickZone* zone = BrickZone::Instance();
  ReviveOffer::Make(
      zone ? zone->reviveTimes : 0, [] {
        // The board is looked up again on acceptance, because the answer may come later than the
        // offer.
        if (BrickZone* z = BrickZone::Instance()) z->OnRevive();
      },
      std::move(onFailure));
  if (hideWarning)
    if (GameController* controller = GameController::Instance()) controller->Warning(false);
}
