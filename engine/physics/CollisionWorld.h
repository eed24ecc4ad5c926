#pragma once
#include <functional>
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/CastGrid.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;
class Engine;

// Every enabled collider of the running engine, in a Box2D dynamic tree whose boxes are grown by the
// largest cast radius seen so far, so a circle cast is a ray cast in the broad phase; each candidate
// gets the exact swept-circle test of WorldShape. An engine service:
// Engine::Service<CollisionWorld>(). Game code goes through Physics2D; the rules are written there.
class CollisionWorld {
 public:
  // Whether queries report trigger colliders. On by default: taps find touch-only objects, whose
  // colliders are triggers; the ball's cast drops triggers itself.
  bool queriesHitTriggers = true;
  // Whether every query first picks up the colliders' transforms (exact). The check of every
  // collider (about 7 ns each) runs only when some collider's transform or ancestor changed since
  // the last sync, so queries between moves of the board cost nothing extra.
  // When off, transforms are picked up at the start of each frame and after each fixed step,
  // update and late update, and by SyncTransforms(); changes to a collider's own settings and
  // enabling, disabling or destroying it still apply at once.
  bool autoSyncTransforms = true;
  // Whether casts walk the cast grid, nearest cells first (see CastGrid); off, they walk the
  // bounding-volume tree. Both give the same hits in the same order; the tree is the reference.
  bool useCastGrid = true;

  CollisionWorld();
  ~CollisionWorld();
  CollisionWorld(const CollisionWorld&) = delete;
  CollisionWorld& operator=(const CollisionWorld&) = delete;

  // All hits, sorted by distance (ties: older collider first), appended to out after clearing it.
  void CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                     std::vector<RaycastHit2D>& out);
  std::optional<RaycastHit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                         int layerMask);
  // The hits that `accept` takes and that lie within `spread` of the nearest of them, sorted as
  // CircleCastAll sorts. Far hits are never tested, which makes long casts on a full board cheap.
  using HitFilter = std::function<bool(const Collider2D&)>;
  void CircleCastNear(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask, float spread,
                      const HitFilter& accept, std::vector<RaycastHit2D>& out);
  // Colliders whose closed shape meets the circle, oldest first.
  void OverlapCircleAll(Vec2 centre, float radius, int layerMask, std::vector<Collider2D*>& out);

  // Grows the broad-phase margin ahead of time (casts grow it on demand, rebuilding the tree once).
  void ReserveCastRadius(float radius);
  // Brings every collider up to date with its transform; queries do this themselves.
  void SyncTransforms();
  size_t colliderCount() const { return colliders_.size(); }

 private:
  friend class Collider2D;
  friend struct CastCollector;
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Insert(Collider2D* c);
  void UpdateBounds(Collider2D* c);
  b2AABB FatBox(const Collider2D* c) const;
  bool Accepts(const Collider2D* c, int layerMask) const;
  // Cast on a synced world; nearestOnly keeps only the first hit.
  void Cast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask, bool nearestOnly,
            std::vector<RaycastHit2D>& out, double spread = -1, const HitFilter* accept = nullptr);

  void SyncIfAuto();
  void SyncDirty();

  b2DynamicTree tree_;
  CastGrid grid_;
  Engine* engine_ = nullptr;
  std::vector<int> hooks_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> dirty_;  // settings changed since registration or the last sync
  std::vector<RaycastHit2D> scratch_;
  float margin_ = 0.1f;  // a ball is 0.07 in radius
  uint64_t nextSerial_ = 1;
  Vec2 worldMin_{}, worldMax_{};  // covers every fat box; only grows
  bool hasBounds_ = false;
  uint64_t syncedChanges_ = 0;  // Transform::watchedChanges() as of the last full sync
};

}  // namespace eng
