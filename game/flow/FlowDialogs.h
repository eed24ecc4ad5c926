#pragma once
#include <functional>
#include <string>

#include "game/board/level/LevelType.h"

struct LevelData;

// How the game flow asks the player. The window installs its dialogs here; where nothing is installed
// (the simulator, tests) each question is answered at once the way a player who wants to go on would:
// play starts, the end is settled and shown on the end banner. Revive offers go through ReviveOffer.
struct FlowDialogs {
  using Action = std::function<void()>;

  // The level's start dialog (goal, special or bonus banner); onStart when it closes.
  static inline std::function<void(LevelType type, const LevelData& level, Action onStart)> levelStart;
  // The first bonus level's explanation; onClosed when it closes.
  static inline std::function<void(Action onClosed)> bonusTip;
  // The end of a numbered level after its stars were recorded; whoever shows it settles the progress
  // (LevelEndSettlement) exactly once.
  static inline std::function<void(bool win, int stars)> levelEnd;
  // The end of an endless game or a challenge run.
  static inline std::function<void(int current, int best)> modeEnd;
  // Before each challenge level.
  static inline std::function<void(int stage)> nextChallenge;
  // A level that could not be loaded (the reason names the file and the fault); it is not played.
  static inline std::function<void(const std::string& reason)> levelRefused;
  // A save just failed: a short notice for the player (the home screen also says so while it stands).
  static inline std::function<void(const std::string& notice)> saveFailed;

  static void Reset() {
    levelStart = nullptr;
    bonusTip = nullptr;
    levelEnd = nullptr;
    modeEnd = nullptr;
    nextChallenge = nullptr;
    levelRefused = nullptr;
    saveFailed = nullptr;
  }
};
