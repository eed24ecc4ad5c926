#include "engine/physics/CollisionWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

namespace eng {

namespace {
// Broad-phase boxes get this on top of the radius margin, so float rounding in the tree's tests
// never drops a shape the exact test would hit.
constexpr float kBoxSlack = 1e-4f;
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

struct CastCollector {
  CollisionWorld* world;
  int mask;
  bool nearestOnly;
  WorldShape::V2 o, d;
  double radius, maxT, requested;
  std::vector<RaycastHit2D>* out;
  double spread = -1;  // >= 0: keep only hits within this of the nearest accepted one
  const CollisionWorld::HitFilter* accept = nullptr;
  double bestT = std::numeric_limits<double>::infinity();
  uint64_t bestSerial = 0;

  void Test(Collider2D* c) {
    if (!world->Accepts(c, mask)) return;
    if (accept && !(*accept)(*c)) return;
    WorldShape::Hit h;
    if (!c->shape_.CastCircle(o, d, radius, maxT, h)) return;
    if (spread >= 0) {
      // The exact cut waits for the end, on the distances as reported (see Cast).
      if (h.distance > bestT + spread + 1e-3) return;
      bestT = std::min(bestT, h.distance);
    }
    if (nearestOnly) {
      if (h.distance > bestT || (h.distance == bestT && c->serial_ > bestSerial)) return;
      bestT = h.distance;
      bestSerial = c->serial_;
      out->clear();
    }
    RaycastHit2D hit;
    hit.collider = c;
    hit.point = {static_cast<float>(h.point.x), static_cast<float>(h.point.y)};
    hit.normal = {static_cast<float>(h.normal.x), static_cast<float>(h.normal.y)};
    hit.distance = static_cast<float>(h.distance);
    hit.fraction = std::isfinite(requested) && requested > 0 ? static_cast<float>(h.distance / requested) : 0.f;
    hit.centroid = {static_cast<float>(o.x + d.x * h.distance), static_cast<float>(o.y + d.y * h.distance)};
    out->push_back(hit);
  }
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    Test(static_cast<Collider2D*>(world->tree_.GetUserData(proxyId)));
    // The full fraction walks on unclipped; for the nearest hit, clip just past it.
    if (nearestOnly && std::isfinite(bestT)) return std::min(input.maxFraction, static_cast<float>((bestT + 1e-4) / maxT));
    // Near hits only: nothing beyond the spread past the nearest so far can matter (a little slack
    // for the float fraction).
    if (spread >= 0 && std::isfinite(bestT))
      return std::min(input.maxFraction, static_cast<float>((bestT + spread + 1e-3) / maxT));
    return input.maxFraction;
  }
  bool QueryCallback(int32 proxyId) {
    Test(static_cast<Collider2D*>(world->tree_.GetUserData(proxyId)));
    return true;
  }
};

namespace {
struct OverlapCollector {
  const b2DynamicTree* tree;
  std::vector<Collider2D*>* out;
  bool QueryCallback(int32 proxyId) {
    out->push_back(static_cast<Collider2D*>(tree->GetUserData(proxyId)));
    return true;
  }
};
}  // namespace

CollisionWorld::CollisionWorld() : engine_(Engine::Current()) {
  if (!engine_) return;
  for (Engine::Hook h : {Engine::Hook::FrameBegin, Engine::Hook::AfterFixedStep, Engine::Hook::AfterUpdate,
                         Engine::Hook::AfterLateUpdate})
    hooks_.push_back(engine_->AddHook(h, [this] {
      if (!autoSyncTransforms) SyncTransforms();
    }, -1000));
}

CollisionWorld::~CollisionWorld() {
  if (engine_)
    for (int id : hooks_) engine_->RemoveHook(id);
  grid_.Clear();
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->proxy_ = c->slot_ = -1;
  }
}

void CollisionWorld::Register(Collider2D* c) {
  c->world_ = this;
  c->serial_ = nextSerial_++;
  c->slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(c);
  c->Rebuild();
  UpdateBounds(c);
}

void CollisionWorld::Unregister(Collider2D* c) {
  if (c->world_ != this) return;
  if (c->proxy_ >= 0) tree_.DestroyProxy(c->proxy_);
  grid_.Remove(c);
  std::erase(dirty_, c);
  Collider2D* last = colliders_.back();
  colliders_[c->slot_] = last;
  last->slot_ = c->slot_;
  colliders_.pop_back();
  c->proxy_ = c->slot_ = -1;
  c->world_ = nullptr;
}

b2AABB CollisionWorld::FatBox(const Collider2D* c) const {
  Vec2 lo = c->shape_.boundsMin(), hi = c->shape_.boundsMax();
  float m = margin_ + kBoxSlack;
  b2AABB box;
  box.lowerBound.Set(lo.x - m, lo.y - m);
  box.upperBound.Set(hi.x + m, hi.y + m);
  return box;
}

void CollisionWorld::UpdateBounds(Collider2D* c) {
  if (c->shape_.empty()) {
    if (c->proxy_ >= 0) tree_.DestroyProxy(c->proxy_);
    c->proxy_ = -1;
    grid_.Remove(c);
    return;
  }
  b2AABB box = FatBox(c);
  grid_.Update(c, {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y});
  if (c->proxy_ < 0)
    c->proxy_ = tree_.CreateProxy(box, c);
  else
    tree_.MoveProxy(c->proxy_, box, b2Vec2(0, 0));
  const b2AABB& fat = tree_.GetFatAABB(c->proxy_);
  if (!hasBounds_) {
    worldMin_ = {fat.lowerBound.x, fat.lowerBound.y};
    worldMax_ = {fat.upperBound.x, fat.upperBound.y};
    hasBounds_ = true;
  } else {
    worldMin_ = {std::min(worldMin_.x, fat.lowerBound.x), std::min(worldMin_.y, fat.lowerBound.y)};
    worldMax_ = {std::max(worldMax_.x, fat.upperBound.x), std::max(worldMax_.y, fat.upperBound.y)};
  }
}

void CollisionWorld::ReserveCastRadius(float radius) {
  if (!(radius > margin_) || !std::isfinite(radius)) return;
  margin_ = radius;
  for (Collider2D* c : colliders_) UpdateBounds(c);
}

void CollisionWorld::SyncTransforms() {
  // No watched transform changed: only shapes whose settings changed need a rebuild.
  if (Transform::watchedChanges() == syncedChanges_) {
    SyncDirty();
    return;
  }
  dirty_.clear();
  for (Collider2D* c : colliders_) {
    if (!c->shapeDirty_ && c->TransformUnchanged()) continue;
    c->Rebuild();
    UpdateBounds(c);
  }
  syncedChanges_ = Transform::watchedChanges();
}

void CollisionWorld::SyncDirty() {
  for (Collider2D* c : dirty_)
    if (c->shapeDirty_) {
      c->Rebuild();
      UpdateBounds(c);
    }
  dirty_.clear();
}

void CollisionWorld::SyncIfAuto() {
  if (autoSyncTransforms) SyncTransforms();
  else SyncDirty();
}

bool CollisionWorld::Accepts(const Collider2D* c, int layerMask) const {
  int layer = c->layer();
  if (layer < 0 || layer > 31) return false;
  if (!((static_cast<uint32_t>(layerMask) >> layer) & 1u)) return false;
  return queriesHitTriggers || !c->isTrigger_;
}

void CollisionWorld::Cast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                          bool nearestOnly, std::vector<RaycastHit2D>& out, double spread,
                          const HitFilter* accept) {
  out.clear();
  if (!Finite(origin) || !Finite(direction) || std::isnan(radius) || std::isnan(distance) || !std::isfinite(radius))
    return;
  radius = std::max(radius, 0.f);
  distance = std::max(distance, 0.f);
  // Squares of floats are exact in double and cannot overflow: no need for hypot's care (or cost).
  const double dx = direction.x, dy = direction.y;
  double len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 0)) return;
  if (radius > margin_) ReserveCastRadius(radius);
  SyncIfAuto();
  if (!hasBounds_ || colliders_.empty()) return;

  CastCollector cc{this, layerMask, nearestOnly, {origin.x, origin.y}, {direction.x / len, direction.y / len},
                   radius, distance, distance, &out, spread, accept};
  // Nothing lies beyond the far side of the world bounds: casts "to infinity" stop there.
  Vec2 mid = (worldMin_ + worldMax_) * 0.5f;
  double reach = Vec2::Distance(origin, mid) + Vec2::Distance(worldMin_, worldMax_) * 0.5 + 1.0;
  cc.maxT = std::min(cc.maxT, reach);
  if (cc.maxT < 1e-6) {
    b2AABB box;
    box.lowerBound.Set(origin.x - kBoxSlack, origin.y - kBoxSlack);
    box.upperBound.Set(origin.x + kBoxSlack, origin.y + kBoxSlack);
    tree_.Query(&cc, box);
  } else if (useCastGrid) {
    grid_.Prepare();
    // Cells whose entry lies past what the cast still needs are not walked (a little slack for the
    // rounding of distances near a cell's edge).
    constexpr double kSlack = 1e-3;
    const double everything = std::numeric_limits<double>::infinity();
    const uint32_t stamp = grid_.NextStamp();
    auto limit = [&] {
      if (!std::isfinite(cc.bestT)) return everything;
      if (nearestOnly) return cc.bestT + kSlack;
      return spread >= 0 ? cc.bestT + spread + kSlack : everything;
    };
    // A hit puts the centre within the radius (and the contact slop) of the shape: a line that misses
    // the shape's bounds grown by that much, or meets them only past what is still needed, cannot hit.
    const double grow = cc.radius + 1e-4;
    auto mayHit = [&](const Collider2D* c) {
      const WorldShape::V2 &lo = c->shape_.lo(), &hi = c->shape_.hi();
      double t0 = 0, t1 = std::min(cc.maxT, limit());
      return CastGrid::Box{lo.x - grow, lo.y - grow, hi.x + grow, hi.y + grow}.Clip(cc.o.x, cc.o.y, cc.d.x, cc.d.y,
                                                                                    t0, t1);
    };
    grid_.Walk(
        cc.o.x, cc.o.y, cc.d.x, cc.d.y, cc.maxT,
        [&](Collider2D* c) {
          if (c->castStamp_ == stamp) return;
          c->castStamp_ = stamp;
          if (mayHit(c)) cc.Test(c);
        },
        limit);
    // Outsiders last, when the limit is already down to what the cells gave (the order of the tests
    // changes nothing in the answer).
    for (Collider2D* c : grid_.outsiders())
      if (mayHit(c)) cc.Test(c);
  } else {
    b2RayCastInput in;
    in.p1.Set(origin.x, origin.y);
    in.p2.Set(static_cast<float>(origin.x + cc.d.x * cc.maxT), static_cast<float>(origin.y + cc.d.y * cc.maxT));
    in.maxFraction = 1.0f;
    tree_.RayCast(&cc, in);
  }
  // Hits met before a nearer one was found may lie beyond the spread. The cut is made on the
  // reported (float) distances: the nearest hit's own distance may round up past its exact value.
  if (spread >= 0) {
    const float limit = static_cast<float>(cc.bestT) + static_cast<float>(spread);
    out.erase(std::remove_if(out.begin(), out.end(), [&](const RaycastHit2D& h) { return h.distance > limit; }),
              out.end());
  }
  if (out.size() > 1)
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      return a.collider.raw()->serial_ < b.collider.raw()->serial_;
    });
}

void CollisionWorld::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                                   std::vector<RaycastHit2D>& out) {
  Cast(origin, radius, direction, distance, layerMask, false, out);
}

void CollisionWorld::CircleCastNear(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                                    float spread, const HitFilter& accept, std::vector<RaycastHit2D>& out) {
  Cast(origin, radius, direction, distance, layerMask, false, out, std::max(0.f, spread), accept ? &accept : nullptr);
}

std::optional<RaycastHit2D> CollisionWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                       int layerMask) {
  Cast(origin, radius, direction, distance, layerMask, true, scratch_);
  if (scratch_.empty()) return std::nullopt;
  return scratch_.front();
}

void CollisionWorld::OverlapCircleAll(Vec2 centre, float radius, int layerMask, std::vector<Collider2D*>& out) {
  out.clear();
  if (!Finite(centre) || !std::isfinite(radius) || radius < 0) return;
  SyncIfAuto();
  std::vector<Collider2D*> candidates;
  OverlapCollector oc{&tree_, &candidates};
  b2AABB box;
  box.lowerBound.Set(centre.x - radius - kBoxSlack, centre.y - radius - kBoxSlack);
  box.upperBound.Set(centre.x + radius + kBoxSlack, centre.y + radius + kBoxSlack);
  tree_.Query(&oc, box);
  for (Collider2D* c : candidates)
    if (Accepts(c, layerMask) && c->shape_.OverlapsCircle({centre.x, centre.y}, radius)) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
}

}  // namespace eng
