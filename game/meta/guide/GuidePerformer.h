#pragma once
#include <functional>
#include <string>

#include "game/flow/GameModeTypes.h"

// The brick guide's demonstration: the guide's own level "GuideLevels/<key>" played on the game's
// real board behind the popup, the cannon firing by itself at the guide's aim 1 s after the board is
// set and again 1.5 s after each turn end (or game over) on a fresh board, until the popup closes.
// Brick guides come with numbered levels only: another mode's runner would play the demonstration by
// its own rules (endless rows, challenge ends).
class GuidePerformer {
 public:
  static constexpr float kFirstShotDelay = 1.0f;
  static constexpr float kReplayDelay = 1.5f;

  static GuidePerformer& Instance() {
    static GuidePerformer g;
    return g;
  }

  bool IsRunning() const { return running_; }
  // From the game's set-up: onNoGuide when no brick guide is due; otherwise the guide's popup opens
  // over its demonstration and onGuideComplete runs when it closes (at once when the demonstration
  // level is missing).
  void HandleBrickGuide(const LevelDataPtr& levelData, const std::function<void()>& onGuideComplete,
                        const std::function<void()>& onNoGuide);
  // At every turn end: while the demonstration runs, it plays again.
  void HandleBallsFallDownGuide();
  // After the real level has been set up again.
  void GuideCompleteStartGame() { running_ = false; }
  // At a game over of the demonstration.
  void PlayGuideAgain();

  // Demonstration volleys fired since the guide opened.
  int Volleys() const { return volleys_; }
  const std::string& Key() const { return key_; }
  // Stops a demonstration without starting anything (a scene that goes away, a test).
  void Reset();

 private:
  void Play();
  void Fire();
  void ScheduleReplay(float delay);
  void Stop();

  bool running_ = false;
  bool replayPending_ = false;
  int generation_ = 0;  // scheduled shots and replays of an earlier demonstration do nothing
  int volleys_ = 0;
  std::string key_;
};
