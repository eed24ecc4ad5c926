#pragma once

// The challenge run: five levels played one after the other, lives across games. Its best (the
// highest level reached) is kept in the key-value storage under "Challenge_Best".
class ChallengeManager {
 public:
  static constexpr int Max_Level = 5;
  static constexpr const char* Pref_Challenge_Best = "Challenge_Best";

  static ChallengeManager& Instance();
  // A fresh run state (tests, a changed data folder).
  static void ResetInstance();

  int level = 1;
  bool isEnd = true;
  int totalScore = 0;

  // Starts a new run when the last one has ended.
  void BeginGame();
  // Raises the stored best to the current level when that is higher, flushed at once.
  void SaveBest();
  static int Best();
  // A won level moves the run on; past the last level the run has ended.
  void LevelWon();
  void RunLost();
};
