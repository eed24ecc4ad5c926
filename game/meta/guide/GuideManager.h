#pragma once
#include <functional>
#include <string>

#include "game/meta/guide/BrickGuideInfo.h"

struct LevelData;

// Decides which brick guide a level brings and shows its popup. Each guide shows once: its key +
// "_guide" is stored as true in the preferences when it opens.
class GuideManager {
 public:
  using Action = std::function<void()>;

  static GuideManager& Instance() {
    static GuideManager m;
    return m;
  }

  // The window's popup: opens the guide's dialog titled with `level` and calls onClosed once when it
  // closes; false when it could not open one. Unset (the simulator, tests): the popup is read and
  // closed at once.
  static inline std::function<bool(const BrickGuideInfo& info, int level, Action onClosed)> openPopup;
  // Closes the popup openPopup opened.
  static inline Action closePopup;

  bool IsGuideEnable = false;  // a brick guide is on screen
  BrickGuideInfo brickGuideInfo;

  // Chooses the guide for a level not yet shown: by the level number (0: none), then by zombie
  // behaviour, then by brick kind, each in its table's order; sub-entries count as the bricks they
  // become. The choice is kept in brickGuideInfo.
  bool ShouldShowBrickGuide(const LevelData& levelData, int level);
  // Marks the chosen guide shown, reports it and opens its popup; onStartGame runs when it closes.
  void PlayBrickGuide(Action onStartGame, int level);
  void PlayTextGuide(const BrickGuideInfo&) {}
  void Load() {}
  void EnableGuide() { IsGuideEnable = true; }
  void ExitGuide() { IsGuideEnable = false; }
  // Closes the popup now (a demonstration that cannot play): the level starts.
  void ForceExit();
  bool PopupOpen() const { return popupOpen_; }

  // The popup has closed: the guide ends and the level's start action runs (once).
  void OnPopupClosed();
  // Forgets a guide in progress without running its start action (a new scene, a test).
  void Reset();

  static bool IsShown(const std::string& key);

 private:
  Action onStartGame_;
  bool popupOpen_ = false;
};
