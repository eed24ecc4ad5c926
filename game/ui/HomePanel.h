#pragma once
#include "engine/core/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class MainController;

// The start view: the title, the play button with the level played next, and the endless and
// challenge modes with their bests. Every button starts its game through GO_GAME; the main
// controller switches views.
class HomePanel : public eng::Component {
 public:
  MainController* mainController = nullptr;
  eng::GameObject* view = nullptr;
  eng::Button* playButton = nullptr;
  eng::Button* endlessButton = nullptr;
  eng::Button* challengeButton = nullptr;
  eng::Text* playBtnText = nullptr;
  eng::Text* levelText = nullptr;
  eng::Text* endlessBestText = nullptr;
  eng::Text* challengeBestText = nullptr;
  eng::Text* saveWarningText = nullptr;  // shown while a save has failed
  static constexpr const char* kSaveWarning = "Progress cannot be saved";

  static HomePanel* Create(eng::Transform* parent);

  void RefreshLevelBtn();
  // The best endless score and the best challenge run, as stored.
  void RefreshBests();
  void OnPlayClick();
  void OnEndlessClick();
  void OnChallengeClick();
  bool shown() const;
  // The line on the home screen while progress is not kept, and a notice (FlowDialogs::saveFailed, a tip
  // in the window) for each new failed save.
  void RefreshSaveWarning();

 protected:
  void LateUpdate() override;

 private:
  int failuresShown_ = 0;
};
