#pragma once

// The challenge run: five levels played one after the other, lives across games. Its bests are kept
// in the key-value storage: the highest level reached under "Challenge_Best", the highest total of a
// run with every level cleared under "Challenge_Best_Score".
class ChallengeManager {
 public:
  static constexpr int Max_Level = 5;
  static constexpr const char* Pref_Challenge_Best = "Challenge_Best";
  static constexpr const char* Pref_Challenge_Best_Score = "Challenge_Best_Score";

  static ChallengeManager& Instance();
  // A fresh run state (tests, a changed data folder).
  static void ResetInstance();

  int level = 1;
  bool isEnd = true;
  int totalScore = 0;
  // The level a lost run ended on (level itself is back at 1 then); 0 for any other run.
  int lostLevel = 0;

  // Starts a new run when the last one has ended.
  void BeginGame();
  // Raises the stored best to the current level when that is higher, flushed at once.
  void SaveBest();
  static int Best();
  // Raises the stored best run total to this run's total when that is higher, flushed at once.
  void SaveBestScore();
  // 0 until a run has cleared every level.
  static int BestScore();
  // The level being played, or the last one of a finished run (level counts past it), or the one a
  // lost run ended on.
  int Stage() const;
  // Every level of the run cleared: it has ended and waits for a new run.
  bool IsComplete() const { return isEnd && level > Max_Level; }
  // A won level moves the run on; past the last level the run has ended.
  void LevelWon();
  void RunLost();
};
