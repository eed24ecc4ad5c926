#pragma once
#include <string>

// Analytics and level-behaviour recording. Nothing is sent or recorded yet; the calls stay in the game
// so the rules around them (who reports what, when) are already in place.
class GameAnalytics {
 public:
  static void LevelStart(int level, bool bonus) {}
  static void LevelUp(int level) {}
  static void LevelFail(int level) {}
  static void LevelClear(int level) {}
  static void CurrentLevelBalls(const std::string& value) {}
  static void NewBehaviorSession() {}
  static void NextTurnBehavior() {}
  static void PushHitBehavior() {}
  static void PushReviveBehavior() {}
  // Replay of a recorded level; never running yet.
  static bool IsPlaybackRunning() { return false; }
};
