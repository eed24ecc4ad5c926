#pragma once
#include "game/flow/GameModeTypes.h"

// Five challenge levels in a row on boards that never move down. A won level starts the next one;
// a loss ends the run, and so does the last level won (then as a win). The cannon has a life of its
// own in every level, and the throwing monsters' bombs take it at each turn end: a level whose
// throwers are not stopped in time is lost.
class ChallengeMode : public IGameModeRunner {
 public:
  // Between a won level and the start of the next (or the end of a run with every level won).
  static constexpr float kNextLevelDelay = 0.5f;
  // The cannon's life at the start of each challenge level.
  static constexpr int kCannonLife = 20;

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
  int CannonLife() const override { return kCannonLife; }

 private:
  static void ShowRunEnd(bool win, int stage);
  bool over_ = false;  // this game's end was handled
};
