#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// Convex polygon given by points in the object's local space (plus the offset), in any order; the
// collider uses their convex hull. Fewer than three distinct points collide with nothing.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> pts) {
    points_ = std::move(pts);
    MarkShapeDirty();
  }

 protected:
  void BuildShape(const Affine2& toWorld, WorldShape& out) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace eng
