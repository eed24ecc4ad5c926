#pragma once
#include <memory>

#include "game/flow/GameModeTypes.h"

// Selects and keeps the runner of the current game mode.
class GameModeDispatcher {
 public:
  static GameModeDispatcher& Instance();

  GameMode gameMode = GameMode::None;
  IGameModeRunner* Runner() const { return runner_.get(); }
  void SetGameMode(GameMode mode, LevelType levelType);

 private:
  std::unique_ptr<IGameModeRunner> runner_;
};
