/*
 * Forwards static collision queries to the running engine's CollisionWorld, which syncs the
 * colliders, searches and sorts. No state is kept here: each call fetches the world anew, and
 * queries that return a list fill a fresh vector. Rays and points take the same path as circles,
 * with radius 0.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/CollisionWorld.h"

namespace eng {

namespace {
CollisionWorld& World() { return Engine::Service<CollisionWorld>(); }
}  // namespace

CollisionWorld& Physics2D::world() { return World(); }

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask) {
  std::vector<RaycastHit2D> out;
  World().CircleCastAll(origin, radius, direction, distance, layerMask, out);
  return out;
}

// An empty accept filters nothing, and a negative spread counts as 0, leaving the nearest hit and
// those reported at the same distance.
std::vector<RaycastHit2D> Physics2D::CircleCastNear(Vec2 origin, float radius, Vec2 direction, float distance,
                                                    int layerMask, float spread,
                                                    const CollisionWorld::HitFilter& accept) {
  std::vector<RaycastHit2D> out;
  World().CircleCastNear(origin, radius, direction, distance, layerMask, spread, accept, out);
  return out;
}

void Physics2D::CircleCastNear(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask, float spread,
                               const CollisionWorld::HitFilter& accept, std::vector<RaycastHit2D>& out) {
  World().CircleCastNear(origin, radius, direction, distance, layerMask, spread, accept, out);
}

std::optional<RaycastHit2D> Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                  int layerMask) {
  return World().CircleCast(origin, radius, direction, distance, layerMask);
}

// With radius 0 the polygon cast skips its corner circles, so a ray can enter only through a face.
std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return World().CircleCast(origin, 0.f, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return CircleCastAll(origin, 0.f, direction, distance, layerMask);
}

// The list comes sorted by serial, so its front is the collider registered first.
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

// Radius 0 still matches: a point inside a shape has distance 0, which passes dist <= r.
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  return OverlapCircleAll(point, 0.f, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  World().OverlapCircleAll(centre, radius, layerMask, out);
  return out;
}

}  // namespace eng
