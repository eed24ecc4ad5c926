#pragma once
#include "engine/core/Life.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

// One contact of a cast. `collider` reads as empty once the collider is destroyed.
struct RaycastHit2D {
  Weak<Collider2D> collider;
  Vec2 point;     // contact on the collider's surface
  Vec2 normal;    // unit surface normal at the contact, pointing out of the collider
  float distance = 0;  // how far the circle's centre (or the ray) travelled to the contact
  float fraction = 0;  // distance / the requested distance (0 when that was infinite)
  Vec2 centroid;  // the circle's centre at the contact
};

}  // namespace eng
