/*
 * Keeps one runner alive per mode: asking for the same mode again refreshes it, while another mode
 * destroys it, so pointers from Runner() must not be held across a change.
 */
#include "game/flow/GameModeDispatcher.h"

#include "game/flow/ChallengeMode.h"
#include "game/flow/EndlessMode.h"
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
  switch (mode) {
    case GameMode::Endless: runner_ = std::make_unique<EndlessMode>(); break;
    case GameMode::Challenge: runner_ = std::make_unique<ChallengeMode>(); break;
    // None also lands here and plays as the main mode.
    default: runner_ = std::make_unique<MainMode>(); break;
  }
  runner_->Setup(levelType);
}
