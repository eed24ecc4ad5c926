#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {
class Button;
}

// Press feedback for a button: while pressed (and the pointer on it) the button eases in 0.1 s to
// zoomOutScale (or zoomInScale, brought in front of its siblings) times the scale it had at the
// start, and back when released or left; the press sounds the button click.
class ButtonDownEffect : public eng::Component {
 public:
  static constexpr float kZoomSeconds = 0.1f;

  bool isDownButton = false;
  eng::Tween tweener;
  bool isPlayPressSound = true;
  bool isZoomIn = false;
  bool isPlaySound = true;
  eng::Vec3 zoomInScale{1.5f, 1.5f, 1.5f};
  eng::Vec3 zoomOutScale{0.9f, 0.9f, 0.9f};
  float originalScale = 1;
  float targetScale = 1;
  eng::Button* selfButton = nullptr;

  // Every button of a scene gets one (eng::ButtonFeedback) unless it animates itself.
  static void InstallFor(eng::Button& button);

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ZoomTo(float scale);
  bool wasPressed_ = false;
  bool shownDown_ = false;
};
