#pragma once
// Temporary stand-in for the collider components; removed at the merge.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace shim {
class Collider2D : public eng::Component {
 public:
  bool isTrigger = false;
};
class BoxCollider2D : public Collider2D {
 public:
  eng::Vec2 size{1, 1};
  eng::Vec2 offset{0, 0};
};
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<eng::Vec2> points;
};
}  // namespace shim
