#pragma once
#include "game/board/IBoardGame.h"

// The game a board sees when none is installed: always running, never ends, every ball matches.
class NullBoardGame : public IBoardGame {
 public:
  GameController::State GameState() const override { return GameController::State::Run; }
  void GameEnd(bool) override {}
  void Warning(bool) override {}
  IGameModeRunner* Runner() override { return nullptr; }
  bool CanAttackCharacter() const override { return false; }
  void AttackCharacter(int) override {}
  void ReviveGame() override {}
  bool IsCharacterWorking() const override { return false; }
  void StopAllBall() override {}
  int OnBrickDieScore() override { return 0; }
  BrickColor BallColor(const BallBase*) const override { return BrickColor::Rainbow; }
};
