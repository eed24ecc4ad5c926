#pragma once
#include "engine/core/Component.h"

#include "engine/core/Math.h"

namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng
class MainController;

// The start view: the title, the play button with the level played next, and the endless and
// challenge modes with their bests, the level list and the settings. Every button starts its game
// through GO_GAME; the main controller switches views. A new player's first start goes straight
// into the play button's level, once.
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
  eng::Button* levelListButton = nullptr;
  eng::Button* settingButton = nullptr;
  // Stored once the first start has gone into a game; only its presence matters.
  static constexpr const char* firstPlayGameKey = "FirstPlayGame_Key";
  // The mascots bob and the play button pulses this long after the screen shows or the player
  // touches it; then the screen rests (and the window sleeps).
  static constexpr double kLivelySeconds = 6;

  static HomePanel* Create(eng::Transform* parent);

  void RefreshLevelBtn();
  // The best endless score and the best challenge run, as stored.
  void RefreshBests();
  void OnPlayClick();
  void OnEndlessClick();
  void OnChallengeClick();
  void OnSettingClick();
  void OnLevelListClick();
  bool shown() const;
  // Whether the screen is animating now.
  bool lively() const;
  // The line on the home screen while progress is not kept, and a notice (FlowDialogs::saveFailed, a tip
  // in the window) for each new failed save.
  void RefreshSaveWarning();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void OnShown();
  void FirstStart();
  void Animate();
  int failuresShown_ = 0;
  bool firstStartPending_ = false;
  double livelyFrom_ = -1e9;
  bool resting_ = true;
  eng::RectTransform* playPulse_ = nullptr;
  eng::RectTransform* faces_[3] = {};
  eng::Vec2 faceRest_[3] = {};
};
