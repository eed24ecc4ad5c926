#include "game/flow/GameModeDispatcher.h"

#include "game/flow/MainMode.h"

GameModeDispatcher& GameModeDispatcher::Instance() {
  static GameModeDispatcher d;
  return d;
}

void GameModeDispatcher::SetGameMode(GameMode mode, LevelType levelType) {
  if (runner_ && mode == gameMode) {
    runner_->Refresh(levelType);
    return;
  }
  gameMode = mode;
  // Endless and challenge runners come with their own issue; every mode plays the numbered levels now.
  runner_ = std::make_unique<MainMode>();
  runner_->Setup(levelType);
}
