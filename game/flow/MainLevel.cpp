#include "game/flow/MainLevel.h"

#include "game/board/BrickZone.h"
#include "game/flow/FlowDialogs.h"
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

void MainLevel::ShowGameStartDialog() {
  auto begin = [] {
    if (GameController* controller = GameController::Instance()) controller->BeginBattle();
  };
  const auto& level = LevelManager::currentLevelData;
  if (FlowDialogs::levelStart && level)
    FlowDialogs::levelStart(StartDialogType(), *level, begin);
  else
    begin();
}

void MainLevel::ShowReviveDialog(std::function<void()> onFailure) { OfferRevive(std::move(onFailure), true); }

void MainLevel::OfferRevive(std::function<void()> onFailure, bool hideWarning) {
  BrickZone* zone = BrickZone::Instance();
  ReviveOffer::Make(
      zone ? zone->reviveTimes : 0, [] {
        if (BrickZone* z = BrickZone::Instance()) z->OnRevive();
      },
      std::move(onFailure));
  if (hideWarning)
    if (GameController* controller = GameController::Instance()) controller->Warning(false);
}
