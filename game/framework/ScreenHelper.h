#pragma once
#include <optional>

namespace eng {
class Canvas;
class Component;
}  // namespace eng

// Screen adaptation maths. A screen is a pad when width / height > 0.6; the first answer is kept for
// the whole run, as the screen of a phone does not change shape.
class ScreenHelper {
 public:
  static constexpr float kPadAspect = 0.6f;
  static constexpr float kDesignAspect = 0.5625f;  // 9:16

  static bool IsPadAspect(float width, float height) { return height > 0 && width / height > kPadAspect; }
  // Decided on the first call from that screen size, then kept.
  static bool IsPad(float width, float height);
  static std::optional<bool> isPad() { return isPad_; }
  static void ResetIsPad() { isPad_.reset(); }
  // Canvas match between width (0) and height (1): height on a pad, width on a phone.
  static float CanvasMatch(bool pad) { return pad ? 1.f : 0.f; }
  // Fits the UI canvas of a component (its own, a parent's, else the first among the scene's roots)
  // to the screen as it is now: on a screen wider than the design shape the canvas follows the height,
  // on a narrower one the width, so a layout of designWidth × designHeight units always fits whole.
  // Judged from the live screen rather than the first answer of IsPad: a desktop window changes shape.
  // Returns the canvas, or null when there is none.
  static eng::Canvas* HighlyAdapted(eng::Component* component, float designWidth = 540, float designHeight = 960);

  // Orthographic half-height that keeps the designed width on any aspect; limits of 0 or less are off.
  static float CameraSize(float cameraOriginSize, float width, float height, float minSize = 0, float maxSize = 0);
  // Vertical field of view (degrees) keeping the designed horizontal view on this screen.
  static float VerticalFov(float designVerticalFovDeg, float designWidth, float designHeight, float width,
                           float height);

 private:
  static inline std::optional<bool> isPad_;
};
