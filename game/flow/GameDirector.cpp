#include "game/flow/GameDirector.h"

#include "game/cannon/Character.h"
#include "game/board/BrickZone.h"
#include "game/flow/GameController.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"
#include "game/framework/Timer.h"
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
  const bool running = gameController && gameController->GameState() != GameController::State::Stop;
  if (gameController) gameController->GameEnd(false);
  FreezeOperation();
  if (!running) return;
  // The cannon has no life left: the game is lost, and the mode ends it as any lost game (its end
  // dialog and the revive offer). With balls out, they are called home and the turn end that follows
  // reaches the mode's end; else it comes after the same pause as for a board that reached the bottom.
  if (character && (character->State() == ECharacterState::Hit || !character->work_Ball.empty())) {
    character->StopAllBall();
    return;
  }
  Timer::Schedule(BrickZone::kGameOverDelay, [] {
    if (IGameModeRunner* runner = GameModeDispatcher::Instance().Runner()) runner->GameOver(false);
  }, gameController);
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
