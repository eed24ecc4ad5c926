#pragma once
#include "engine/core/Math.h"

namespace eng {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace eng

// A hint's dimmed screen with a lit hole round what it shows, and a gold rim on the hole's edge. Four
// dim bands frame the hole, so what lies in it is seen as it is; none of it takes a press.
class GuideSpotlight {
 public:
  static constexpr float kRimWidth = 4;  // canvas units
  void Build(eng::Transform* parent);
  // The hole, in canvas units (y up) of `canvas`; an empty rectangle dims the whole screen.
  void Place(const eng::Canvas& canvas, eng::Rect hole);
  // A rectangle of screen pixels (y down) in the canvas's units (y up).
  static eng::Rect ScreenToCanvas(const eng::Canvas& canvas, eng::Vec2 pixelMin, eng::Vec2 pixelMax);
  eng::Rect hole() const { return hole_; }

 private:
  eng::RectTransform* bands_[4] = {};
  eng::RectTransform* rim_[4] = {};
  eng::Rect hole_;
};
