#pragma once
#include "game/flow/memento/IMementoObject.h"

class AppEvent;

// Score of the game in progress, the turn's chain of kills, the level's target score and the coins of
// this game.
class ScoreController : public IMementoObject {
 public:
  static ScoreController& Instance();

  int combCount = 0;
  int totalScore = 0;
  int maxScore = 0;
  int Coins = 0;

  int TotalScore() const { return totalScore; }
  int MaxScore() const { return maxScore; }

  void ResetGame();
  void OnBrickDie();
  int GetCurrentBrickScore() const { return combCount * 10; }
  int GetStarCount() const;
  void CalculationMaxScore();
  void OnBallsRecycled(AppEvent& evt);
  // Whether a score earns the second star (two thirds of the target or more) and the third (the
  // target), counted exactly in whole numbers.
  static bool ReachesTwoThirds(long long score, long long max) { return 3 * score >= 2 * max; }

  std::shared_ptr<MementoBase> CreateMemento() override;
  // The score and the coins of this game as they were at the shot; the chain starts again.
  void ReturnMemento(const MementoBase& memento) override;

 private:
  ScoreController();
  void Listen();
};
