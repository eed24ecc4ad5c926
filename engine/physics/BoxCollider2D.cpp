/*
 * Maps the four local corners separately, so rotation and skew from the parents carry into the
 * world polygon.
 */
#include "engine/physics/BoxCollider2D.h"

namespace eng {

void BoxCollider2D::BuildShape(const Affine2& toWorld, WorldShape& out) const {
  Vec2 h = size_ * 0.5f, o = offset();
  out.SetPolygon({toWorld.Apply(o + Vec2{-h.x, -h.y}), toWorld.Apply(o + Vec2{h.x, -h.y}),
                  toWorld.Apply(o + Vec2{h.x, h.y}), toWorld.Apply(o + Vec2{-h.x, h.y})});
}

}  // namespace eng
