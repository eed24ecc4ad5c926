#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// Circle about the offset. Under a non-uniform scale it stays a circle, of radius × the larger
// axis scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    MarkShapeDirty();
  }

 protected:
  void BuildShape(const Affine2& toWorld, WorldShape& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
