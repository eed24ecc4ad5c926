#pragma once
#include <memory>

#include "game/flow/GameModeTypes.h"

// The numbered levels. What differs between main, special and bonus levels lives in the performer.
class MainMode : public IGameModeRunner {
 public:
  static LevelType CalculateLevelType(int level);
  static LevelType CalculateLevelType(LevelType type);
  // The end of a won level: its star record (new stars go to the wallet), the progress and the coins
  // of the game, then the win banner.
  static void ShowWinEnd(LevelType type);

  void Setup(LevelType type) override;
  void Refresh(LevelType type) override;
  LevelDataPtr LoadLevel() override;
  void OnStartNewGame() override;
  void ShowGameStartDialog() override;
  void OnBallsFallDown(bool) override {}
  void OnScoreChanged(int) override {}
  bool IsBricksCanMoveDown() override { return true; }
  void OnBricksMoveDown(bool) override {}
  void OnBrickReachBottom(BrickBase*) override {}
  void CreateNewRow() override;
  bool CheckGameEnd(bool isReachBottom, bool& win) override;
  void GameOver(bool win) override;
  void Revive() override;

  LevelType levelType = LevelType::None;
  ILevelTypePerformer* performer() const { return levelPerformer_.get(); }

 private:
  void SelectPerformer(LevelType type);
  void ShowFinalEndDialog(bool win);

  std::unique_ptr<ILevelTypePerformer> levelPerformer_;
  LevelDataPtr levelData_;
  bool finalShown_ = false;
};
