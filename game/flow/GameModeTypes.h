#pragma once
#include <functional>
#include <memory>

#include "game/board/level/LevelType.h"

struct LevelData;
class BrickBase;

enum class GameMode : int { None = 0, Main = 1, Challenge = 2, Endless = 3 };

// Value of GO_GAME and RESTART_GAME. A None level type is worked out from the selected level.
struct GameModeInfo {
  GameMode gameMode = GameMode::None;
  LevelType levelType = LevelType::None;
};

// Levels are shared: the controller, the board, the cannon and the goal tracker all read (and the
// goal tracker writes) the same record.
using LevelDataPtr = std::shared_ptr<LevelData>;

// Everything that differs between the game modes; the game controller runs the same turn loop for all.
class IGameModeRunner {
 public:
  virtual ~IGameModeRunner() = default;
  virtual void Setup(LevelType levelType) = 0;
  virtual void Refresh(LevelType levelType) = 0;
  virtual LevelDataPtr LoadLevel() = 0;
  virtual void OnStartNewGame() = 0;
  virtual void ShowGameStartDialog() = 0;
  virtual void OnBallsFallDown(bool isCleared) = 0;
  virtual void OnScoreChanged(int scoreAdded) = 0;
  virtual bool IsBricksCanMoveDown() = 0;
  virtual void OnBricksMoveDown(bool isCleared) = 0;
  virtual void OnBrickReachBottom(BrickBase* brickBase) = 0;
  virtual void CreateNewRow() = 0;
  virtual bool CheckGameEnd(bool isReachBottom, bool& win) = 0;
  virtual void GameOver(bool win) = 0;
  virtual void Revive() = 0;
  // The life the cannon starts each game with; 0 leaves it to the cannon (unlimited outside test mode).
  virtual int CannonLife() const { return 0; }
};

// The level types of the main mode: where the level comes from, its start and revive dialogs.
class ILevelTypePerformer {
 public:
  virtual ~ILevelTypePerformer() = default;
  virtual LevelDataPtr LoadLevel() = 0;
  virtual void Revive() = 0;
  virtual void ShowGameStartDialog() = 0;
  virtual void ShowReviveDialog(std::function<void()> onFailure) = 0;
};
