#pragma once
#include <optional>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

// 2D collision queries against the colliders of the running engine.
//
//   auto* brick = GameObject::Create("brick");
//   brick->SetLayer(kEnemyLayer);
//   brick->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
//   int mask = (1 << kWallLayer) | (1 << kEnemyLayer);
//   for (const RaycastHit2D& h : Physics2D::CircleCastAll(pos, 0.07f, dir, 1e9f, mask))
//     if (!h.collider->isTrigger()) { /* h.centroid: where the ball touches; reflect at h.normal */ }
//
// Rules:
// - A layer mask has bit (1 << layer) set for each layer it takes; layers are 0..31, -1 takes all.
// - Colliders follow their object's transform and enabled state; each query sees the current
//   state. A collider marked for Destroy is hit until it is removed at the end of the frame.
// - Triggers are reported unless CollisionWorld::queriesHitTriggers is false (it is true by default).
// - The direction need not be unit length; a zero or non-finite direction finds nothing. The
//   distance may be infinite. Each collider gives at most one hit: where the circle first touches it.
// - Grazing: a path that never gets more than 1e-5 closer to a collider than touching it (sliding
//   along a face, brushing a corner) does not hit it; a ray must cut a shape by more than 1e-5.
// - Starting in contact: a circle that starts touching a collider (within 1e-5) or overlapping it
//   hits it at distance 0 only when it moves into it, i.e. against the outward normal at the
//   nearest surface point (inside a polygon: its nearest face); that normal is the hit's normal,
//   the hit point is that surface point and the centroid is the origin. Moving away from it or
//   along it gives no hit from that collider, so a ball that bounced off a surface leaves it freely.
class Physics2D {
 public:
  static constexpr int kAllLayers = -1;

  // Every collider the circle touches along the way, nearest first (equal distances: the collider
  // enabled first comes first).
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                 int layerMask = kAllLayers);
  // Of those that `accept` takes, the nearest and every other within `spread` of it.
  static std::vector<RaycastHit2D> CircleCastNear(Vec2 origin, float radius, Vec2 direction, float distance,
                                                  int layerMask, float spread,
                                                  const CollisionWorld::HitFilter& accept);
  // The same into out (cleared first), for callers that cast often and keep one vector.
  static void CircleCastNear(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask, float spread,
                             const CollisionWorld::HitFilter& accept, std::vector<RaycastHit2D>& out);
  // The nearest of those.
  static std::optional<RaycastHit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                int layerMask = kAllLayers);
  // A cast of radius 0.
  static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                             int layerMask = kAllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                              int layerMask = kAllLayers);
  // A collider whose shape contains the point (boundary included), the one enabled first when
  // several do; nullptr when none.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
  // Colliders the closed circle meets, in the order they were enabled.
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = kAllLayers);

  // The running engine's world, for its settings (queriesHitTriggers, autoSyncTransforms).
  static CollisionWorld& world();
};

}  // namespace eng
