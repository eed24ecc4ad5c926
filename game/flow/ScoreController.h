#pragma once

class AppEvent;

// Score of the game in progress, the turn's chain of kills, the level's target score and the coins of
// this game.
class ScoreController {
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

 private:
  ScoreController();
  void Listen();
};
