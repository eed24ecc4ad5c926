#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/board/level/BrickColor.h"
#include "game/board/level/Goal.h"
#include "game/flow/FlowDialogs.h"

struct LevelData;

// The game flow opens every dialog around a game through these: plain values and callbacks in, the
// player's answer out through the callbacks or the event bus (RESTART_GAME, BACK_HOME, GO_GAME).
// Each call registers the dialog templates on first use.
class GameDialogs {
 public:
  using Action = std::function<void()>;

  // The colours of each goal's bricks, in goal order (LevelDataUtils::GoalColors).
  using GoalColors = std::vector<std::vector<BrickColor>>;
  // Goal banner of a main level (1.5 s); onStart runs when it closes.
  static void ShowLevelGoal(const std::vector<Goal>& goals, Action onStart, GoalColors colors = {});
  // Goal banner of a special level (1.5 s); onStart runs when it closes.
  static void ShowSpecialLevel(const std::vector<Goal>& goals, Action onStart, GoalColors colors = {});
  // Opening banner of a bonus level with its coin monsters counted (1.5 s); onClosed when it closes.
  static void ShowBonusLevel(const LevelData& level, Action onClosed);
  // The first-bonus-level explanation; onClosed when the player closes it.
  static void ShowBonusLevelTip(Action onClosed);
  // Revive offer: reviveCount revives used so far; onAccept after paying, onRefuse when declined.
  // Exactly one of the two runs, once.
  static void ShowRevive(int reviveCount, Action onAccept, Action onRefuse);
  // Revive offer of a bonus level (free): onRevive or onGameEnd, once.
  static void ShowBonusRevive(Action onRevive, Action onGameEnd);
  // Pauses a running game and opens the pause dialog; the game resumes when it closes.
  static void ShowPause();
  // "Level Complete!" with the stars earned (2.2 s); onClosed opens what follows (the end dialog).
  static void ShowLevelComplete(int stars, Action onClosed);
  // End of a level game; reads coins, score and stars of the game and credits a win's coins once.
  static void ShowGameEnd(bool win);
  // ShowLevelComplete(stars) followed by ShowGameEnd(true): the end of a won or finished bonus level.
  static void ShowLevelWon(int stars);
  // End of a challenge run or an endless game, for the mode being played.
  static void ShowChallengeEnd(bool win, int currentScore, int bestScore);
  // The same with everything the end of its mode shows: "Game Over" for endless, the level reached
  // for a lost challenge run, the total for a won one.
  static void ShowModeEnd(const FlowDialogs::ModeEnd& end);
  // "Stage N" before a challenge level (2.5 s).
  static void ShowNextChallenge(int stage);
  // A short self-closing message (2 s).
  static void ShowTips(const std::string& text);
  // The level-jump test dialog.
  static void ShowJumpLevel();
};
