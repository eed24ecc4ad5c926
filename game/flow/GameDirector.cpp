#include "game/flow/GameDirector.h"

#include "game/cannon/Character.h"
#include "game/flow/GameController.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"
#include "game/platform/GameAnalytics.h"

GameDirector& GameDirector::Instance() {
  static GameDirector d;
  return d;
}

void GameDirector::Setup(GameController* controller, Character* cannon) {
  gameController = controller;
  character = cannon;
}

bool GameDirector::CanAttackCharacter() const {
  return gameController && character && gameController->GameState() == GameController::State::Run &&
         character->CheckLeftLife();
}

void GameDirector::AttackCharacter(int life) {
  if (!character) return;
  character->ReduceLife(life);
  if (!character->CheckLeftLife()) OnGameOver();
}

void GameDirector::OnGameOver() {
  if (gameController) gameController->GameEnd(false);
  FreezeOperation();
}

void GameDirector::CharacterApplyStatus() {
  if (character) character->ApplyStatusUI();
}

void GameDirector::Revive() {
  if (character) character->Revive();
  if (gameController) gameController->Revive();
  UnFreezeOperation();
  GameAnalytics::PushReviveBehavior();
}

void GameDirector::FreezeOperation() {
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::SwitchInteractionPanel, true);
}

void GameDirector::UnFreezeOperation() {
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::SwitchInteractionPanel, false);
}
