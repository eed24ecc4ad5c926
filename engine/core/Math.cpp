/*
 * Measures the angle between two vectors in degrees.
 */
#include "engine/core/Math.h"

namespace eng {

float Vec2::Angle(Vec2 a, Vec2 b) {
  float denom = std::sqrt(a.SqrLength() * b.SqrLength());
  if (denom < 1e-15f) return 0;
  // Rounding can push the ratio just past 1, where acos returns NaN.
  float d = mathf::Clamp(Dot(a, b) / denom, -1.f, 1.f);
  return std::acos(d) * kRad2Deg;
}

float Vec2::SignedAngle(Vec2 a, Vec2 b) {
  float unsignedAngle = Angle(a, b);
  return Cross(a, b) < 0 ? -unsignedAngle : unsignedAngle;
}

}  // namespace eng
