#pragma once
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

// Orthographic camera of the world view. Screen pixels have their origin at the top-left, y down;
// world units have y up. The visible height is 2 × orthographicSize, widened when the window is too
// narrow to show minVisibleWidth, so a portrait play area stays whole on any window shape.
class Camera {
 public:
  Vec2 position{0, 0};
  float orthographicSize = 5.0f;  // half of the visible world height
  float minVisibleWidth = 0.0f;   // 0: height fit only

  void SetViewport(int widthPx, int heightPx) {
    width_ = widthPx > 0 ? widthPx : 1;
    height_ = heightPx > 0 ? heightPx : 1;
  }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  // Half-height actually shown after the width fit.
  float EffectiveHalfHeight() const;
  float PixelsPerUnit() const { return height_ / (2.0f * EffectiveHalfHeight()); }
  Vec2 VisibleSize() const;  // world units

  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Affine2 WorldToScreenMatrix() const;

 private:
  int width_ = 540, height_ = 960;
};

}  // namespace eng
