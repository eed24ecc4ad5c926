#pragma once
// Stand-in for the collision queries until engine/physics lands in main; removed at the merge.
// Brute force over every enabled collider; exact swept circle against axis-aligned boxes and circles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset{};
  static const std::vector<Collider2D*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
  float fraction = 0;
  Vec2 centroid{};
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask);
  static Collider2D* OverlapPoint(Vec2 point, int layerMask);
};

}  // namespace eng
