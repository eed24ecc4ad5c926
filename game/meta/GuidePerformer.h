#pragma once
#include <functional>

#include "game/flow/GameModeTypes.h"

// Tutorials. None exist yet: no brick guide is ever due, so the start dialog opens at once.
class GuidePerformer {
 public:
  static GuidePerformer& Instance() {
    static GuidePerformer g;
    return g;
  }
  bool IsRunning() const { return false; }
  // Calls onNoGuide when no brick tutorial is due for this level (always, for now).
  void HandleBrickGuide(const LevelDataPtr&, const std::function<void()>& onGuideComplete,
                        const std::function<void()>& onNoGuide) {
    (void)onGuideComplete;
    if (onNoGuide) onNoGuide();
  }
  void HandleBallsFallDownGuide() {}
  void GuideCompleteStartGame() {}
  void PlayGuideAgain() {}
};
