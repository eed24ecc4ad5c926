#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A collider's shape in world space, and the exact narrow phase against it. Maths in double so that
// a ball resting on a surface (placed there by the previous cast) reads as touching, not as inside.
class WorldShape {
 public:
  struct V2 {
    double x = 0, y = 0;
  };
  struct Hit {
    double distance = 0;  // how far the centre travelled
    V2 point;             // contact on the shape's surface
    V2 normal;            // unit, pointing out of the shape
  };
  enum class Kind { None, Polygon, Circle };

  // A start closer than this to the surface counts as touching; a path that never gets this much
  // closer than touching is a graze.
  static constexpr double kContactSlop = 1e-5;

  void Clear();
  // Convex polygon, any winding; fewer than three points or no area gives an empty shape.
  void SetPolygon(const std::vector<Vec2>& worldPoints);
  void SetCircle(Vec2 centre, float radius);

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  Vec2 boundsMin() const { return {static_cast<float>(min_.x), static_cast<float>(min_.y)}; }
  Vec2 boundsMax() const { return {static_cast<float>(max_.x), static_cast<float>(max_.y)}; }
  const V2& lo() const { return min_; }  // exact bounds
  const V2& hi() const { return max_; }

  // Circle of radius r moving from o along unit d for at most maxDistance. See Physics2D.h for the
  // rules on touching starts and grazes.
  bool CastCircle(V2 o, V2 d, double r, double maxDistance, Hit& out) const;
  // Distance from the closed shape to the circle is at most zero.
  bool OverlapsCircle(V2 c, double r) const;

 private:
  // Distance from p to the shape (0 when inside), the nearest surface point and the outward normal
  // there; inside, the nearest face is used. Returns false for an empty shape.
  bool Nearest(V2 p, double& dist, V2& point, V2& normal) const;

  Kind kind_ = Kind::None;
  // Corner i, counter-clockwise, with the edge to the next corner: all a cast reads of one corner
  // in one place.
  struct Edge {
    V2 v;       // the corner
    V2 n;       // outward unit normal of the edge v -> next corner
    V2 e;       // next corner - v
    double e2;  // squared length of e
  };
  std::vector<Edge> edges_;
  V2 centre_;
  double radius_ = 0;
  V2 min_, max_;
};

}  // namespace eng
