#pragma once
#include <memory>

#include "game/flow/GameModeTypes.h"

class EndlessBricksGenerator;

// Generated rows without end on an 11 x 14 board; the game ends when a brick reaches the cannon, and
// the best score is kept in the key-value storage under "Endless_Best".
class EndlessMode : public IGameModeRunner {
 public:
  static constexpr const char* Pref_Endless_Best = "Endless_Best";
  static constexpr int kWidth = 11;
  static constexpr int kHeight = 14;

  EndlessMode();
  ~EndlessMode() override;

  static int Best();

  void Setup(LevelType) override {}
  void Refresh(LevelType) override {}
  LevelDataPtr LoadLevel() override;
  void OnStartNewGame() override {}
  // Play starts at once, without a start dialog.
  void ShowGameStartDialog() override {}
  void OnBallsFallDown(bool isCleared) override;
  void OnScoreChanged(int) override {}
  bool IsBricksCanMoveDown() override { return true; }
  void OnBricksMoveDown(bool) override {}
  void OnBrickReachBottom(BrickBase*) override {}
  void CreateNewRow() override;
  bool CheckGameEnd(bool isReachBottom, bool& win) override;
  void GameOver(bool win) override;
  void Revive() override;

 private:
  void SaveRecord();
  static void ShowFinalDialog();
  static bool ResumeAfterClear();

  LevelDataPtr levelData_;
  std::unique_ptr<EndlessBricksGenerator> bricksGenerator_;
};
