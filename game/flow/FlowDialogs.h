#pragma once
#include <functional>
#include <string>

#include "game/board/level/LevelType.h"
#include "game/flow/GameModeTypes.h"

struct LevelData;

// How the game flow asks the player. The window installs its dialogs here; where nothing is installed
// (the simulator, tests) each question is answered at once the way a player who wants to go on would:
// play starts, the end is settled and shown on the end banner. Revive offers go through ReviveOffer.
struct FlowDialogs {
  using Action = std::function<void()>;

  // What the end of an endless game or of a challenge run has to show.
  struct ModeEnd {
    GameMode mode = GameMode::Endless;
    bool win = false;   // a challenge run with every level cleared
    int score = 0;      // the endless score, or the run's total
    int best = 0;       // the best endless score, or the best total of a cleared run (0: none yet)
    int stage = 0;      // challenge: the level the run reached
    int bestStage = 0;  // challenge: the highest level any run reached
  };

  // The level's start dialog (goal, special or bonus banner); onStart when it closes.
  static inline std::function<void(LevelType type, const LevelData& level, Action onStart)> levelStart;
  // The first bonus level's explanation; onClosed when it closes.
  static inline std::function<void(Action onClosed)> bonusTip;
  // The end of a numbered level after its stars were recorded; whoever shows it settles the progress
  // (LevelEndSettlement) exactly once.
  static inline std::function<void(bool win, int stars)> levelEnd;
  // The end of an endless game or a challenge run, lost or (challenge only) won; the next game
  // starts only when the player asks for it.
  static inline std::function<void(const ModeEnd& end)> modeEnd;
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
