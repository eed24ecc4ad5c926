/*
 * The longer transformed axis sets the world radius: axis scales 2 and 3 turn 0.5 into 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

void CircleCollider2D::BuildShape(const Affine2& toWorld, WorldShape& out) const {
  float sx = std::hypot(toWorld.a, toWorld.b), sy = std::hypot(toWorld.c, toWorld.d);
  out.SetCircle(toWorld.Apply(offset()), std::fabs(radius_) * std::max(sx, sy));
}

}  // namespace eng
