/*
 * Builds the polygon's world shape, adding the offset before the transform so it follows the
 * object.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace eng {

void PolygonCollider2D::BuildShape(const Affine2& toWorld, WorldShape& out) const {
  std::vector<Vec2> world;
  world.reserve(points_.size());
  for (Vec2 p : points_) world.push_back(toWorld.Apply(p + offset()));
  out.SetPolygon(world);
}

}  // namespace eng
