#pragma once
#include "engine/core/Component.h"
#include "game/flow/GameModeTypes.h"

class Character;
class BrickZone;
struct AppEvent;

// Owns the game in progress: set-up, the turn end, the game end. One per game scene.
class GameController : public eng::Component {
 public:
  enum class State : int { Run = 0, Pause = 1, Stop = 2 };

  static GameController* Instance() { return instance_; }

  Character* character = nullptr;
  BrickZone* brickZone = nullptr;
  State state = State::Run;
  bool isWin = false;
  LevelDataPtr levelData;

  State GameState() const { return state; }
  GameMode CurrentGameMode() const;

  void Startup();
  void StartNewGame(GameMode gameMode, LevelType levelType);
  void RefreshGame();
  void BeginBattle();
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
  void HitBall(const AppEvent& evt);
  void BallsFallDown(const AppEvent& evt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline GameController* instance_ = nullptr;
};
