#pragma once
#include <functional>

#include "game/framework/MonoSingleton.h"
#include "game/flow/GameModeTypes.h"
#include "game/framework/RandomGenerator.h"

class Character;
class BrickZone;
class BallSpeedAccelerator;
class IColorBoard;
class AppEvent;

// Owns the game in progress: set-up, the turn end, the game end. One per game scene.
class GameController : public MonoSingleton<GameController> {
 public:
  enum class State : int { Run = 0, Pause = 1, Stop = 2 };

  Character* character = nullptr;
  BrickZone* brickZone = nullptr;
  BallSpeedAccelerator* ballSpeedAccelerator = nullptr;
  // How the colour session reads the board.
  const IColorBoard* colorBoard = nullptr;
  State state = State::Run;
  bool isWin = false;
  LevelDataPtr levelData;
  bool warningShown = false;  // the danger warning over the bottom rows
  // The random source as the game's set-up found it: a brick guide's demonstration draws from it, and
  // the level set up again after the guide must play the game it would have played without one.
  RandomGenerator randomAtSetUp;

  State GameState() const { return state; }
  GameMode CurrentGameMode() const;

  void Startup();
  void StartNewGame(GameMode gameMode, LevelType levelType);
  void RefreshGame();
  void BeginBattle();
  // Called when the battle begins (the game screen raises its hints); set by the scene.
  static inline std::function<void()> onBattleBegins;
  void SetLevelData(LevelDataPtr data) { levelData = std::move(data); }
  void Warning(bool on);
  void PauseGame(bool pause);
  void Reset();
  void GameEnd(bool isWin);
  void GameWin();
  void GameFailure() {}
  void Revive();
  void NextTurn();
  bool CheckCharacterLife() const;
  void GuideCompleteStartGame();

  // Turn-end listener at priority -100: runs after every other listener of the kind.
  void HitBall(AppEvent& evt);
  void BallsFallDown(AppEvent& evt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
