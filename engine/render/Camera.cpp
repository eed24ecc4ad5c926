/*
 * The conversions all scale by PixelsPerUnit, which rests on EffectiveHalfHeight, so the width fit
 * reaches points, sizes and the matrix alike.
 */
#include "engine/render/Camera.h"

namespace eng {

float Camera::EffectiveHalfHeight() const {
  float half = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  float aspect = static_cast<float>(width_) / static_cast<float>(height_);
  // At 540x960 the aspect is 0.5625, so a half-height of 5 shows 5.625 units across; a
  // minVisibleWidth of 9 raises it to 9 / 1.125 = 8.
  if (minVisibleWidth > 0 && 2.0f * half * aspect < minVisibleWidth) half = minVisibleWidth / (2.0f * aspect);
  return half;
}

Vec2 Camera::VisibleSize() const {
  float ppu = PixelsPerUnit();
  return {width_ / ppu, height_ / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
  float ppu = PixelsPerUnit();
  return {(w.x - position.x) * ppu + width_ * 0.5f, height_ * 0.5f - (w.y - position.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 s) const {
  float ppu = PixelsPerUnit();
  return {(s.x - width_ * 0.5f) / ppu + position.x, (height_ * 0.5f - s.y) / ppu + position.y};
}

// Must stay the same mapping as WorldToScreen, multiplied out.
Affine2 Camera::WorldToScreenMatrix() const {
  float ppu = PixelsPerUnit();
  Affine2 m;
  m.a = ppu;
  m.b = 0;
  m.c = 0;
  m.d = -ppu;
  m.tx = width_ * 0.5f - position.x * ppu;
  m.ty = height_ * 0.5f + position.y * ppu;
  return m;
}

}  // namespace eng
