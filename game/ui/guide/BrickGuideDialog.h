#pragma once
#include <cstddef>

#include "engine/core/Math.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/guide/GuideDialogContext.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

// A brick guide's popup: "Level N", the guide's text and a window onto the game's own board, where
// the demonstration plays. While it shows, the world camera frames the board inside that window;
// closing it (its button; the back key is ignored) puts the camera back, lets the sound be heard
// again and starts the level.
class BrickGuideDialog : public ContextDialog<GuideDialogContext> {
 public:
  static constexpr const char* kName = "BrickGuideDialog";
  // The window onto the board, in canvas units of the 540 × 960 design (centre offset, size).
  static constexpr eng::Vec2 kWindowCentre{0, 40};
  static constexpr eng::Vec2 kWindowSize{470, 540};

  static BrickGuideDialog* ShowDialog(const BrickGuideInfo& info, int level, std::function<void()> onStartGame);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);
  // Installs the popup the guides open in the window.
  static void InstallPopup();

  eng::Text* titleText = nullptr;
  static constexpr int kTextLines = 3;
  static constexpr std::size_t kLineChars = 32;
  eng::Text* guideContextLines[kTextLines] = {};  // the guide's text, wrapped
  eng::RectTransform* window = nullptr;

  using Dialog::Show;
  void Show() override;
  using Dialog::Close;
  void Close(Callback onComplete, bool isCloseAnim) override;
  bool HandleBackEvent() override { return true; }
  void OnPlay();

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void FitCamera();
  void RestoreCamera();
  void Unmute();

  bool cameraSaved_ = false;
  bool muted_ = false;
  eng::Vec2 savedPosition_{};
  float savedSize_ = 5;
  float savedMinWidth_ = 0;
};
