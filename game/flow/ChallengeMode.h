#pragma once
#include "game/flow/GameModeTypes.h"

// Five challenge levels in a row on boards that never move down. A won level starts the next one;
// a loss ends the run.
class ChallengeMode : public IGameModeRunner {
 public:
  // Between a won level and the start of the next.
  static constexpr float kNextLevelDelay = 0.5f;

  void Setup(LevelType) override {}
  void Refresh(LevelType) override {}
  LevelDataPtr LoadLevel() override;
  void OnStartNewGame() override;
  // Play starts at once, without a start dialog.
  void ShowGameStartDialog() override {}
  void OnBallsFallDown(bool) override {}
  void OnScoreChanged(int scoreAdded) override;
  bool IsBricksCanMoveDown() override { return false; }
  void OnBricksMoveDown(bool) override {}
  void OnBrickReachBottom(BrickBase*) override {}
  void CreateNewRow() override {}
  bool CheckGameEnd(bool isReachBottom, bool& win) override;
  void GameOver(bool win) override;
  void Revive() override {}

 private:
  bool over_ = false;  // this game's end was handled
};
