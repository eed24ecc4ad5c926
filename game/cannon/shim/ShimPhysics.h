#pragma once
// Stand-in for the collision queries until engine/physics lands in main; removed at the merge.
// Brute force over every enabled collider; exact swept circle against axis-aligned boxes and circles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool t) { isTrigger_ = t; }
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o) { offset_ = o; }
  static const std::vector<Collider2D*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
  Vec2 offset_{};
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }

 private:
  float radius_ = 0.5f;
};

struct RaycastHit2D {
  Weak<Collider2D> collider;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
  float fraction = 0;
  Vec2 centroid{};
};

class Physics2D {
 public:
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask = -1);
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = -1);
};

}  // namespace eng
