#pragma once
#include "engine/core/Component.h"

namespace eng {
class Button;
}
class GameController;

// The paused screen until the pause dialog exists: a dimmed backdrop that resumes on any click.
class PauseOverlay : public eng::Component {
 public:
  GameController* gameController = nullptr;
  eng::GameObject* view = nullptr;
  eng::Button* resumeButton = nullptr;

  static PauseOverlay* Create(eng::Transform* parent);

  void Show();
  void Hide();
  bool shown() const;
  void OnResumeClick();

 protected:
  void LateUpdate() override;
};
