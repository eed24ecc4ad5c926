/*
 * Plain storage for collider settings: a trigger flag and offset in the base, plus a box size or a
 * polygon outline in the derived types. Nothing here tests for contact.
 */
#pragma once
// Stand-in for the engine's colliders (same names and shapes); removed at the merge.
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
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  // Replaces the whole outline; a reference obtained earlier from points() then sees the new one.
  void SetPoints(std::vector<Vec2> p) { points_ = std::move(p); }

 private:
  std::vector<Vec2> points_;
};
}  // namespace eng
