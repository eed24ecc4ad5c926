/*
 * Keeps a collider's world shape in step with its transform and parameters. Enabling registers it
 * with the collision world and disabling unregisters it. Rebuild caches the shape together with
 * the transform chain it came from; TransformUnchanged compares that chain with the present one,
 * and MarkShapeDirty covers changes the chain can't show, such as the offset.
 */
#include "engine/physics/Collider2D.h"

#include <bit>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/physics/CollisionWorld.h"

namespace eng {

Collider2D::~Collider2D() {
  if (world_) world_->Unregister(this);
}

void Collider2D::MarkShapeDirty() {
  // Queued only on the first change: the flag stays set until Rebuild, so repeats add no
  // duplicates.
  if (!shapeDirty_ && world_) world_->dirty_.push_back(this);
  shapeDirty_ = true;
}

void Collider2D::SetOffset(Vec2 o) {
  offset_ = o;
  MarkShapeDirty();
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Rect Collider2D::bounds() const {
  if (!world_ || shape_.empty()) return {};
  Vec2 lo = shape_.boundsMin(), hi = shape_.boundsMax();
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  if (!shapeDirty_ && TransformUnchanged()) return shape_.OverlapsCircle({p.x, p.y}, 0.0);
  // Stale: a fresh shape, leaving the cached one for the world's next sync.
  WorldShape now;
  BuildShape(transform()->localToWorld(), now);
  return now.OverlapsCircle({p.x, p.y}, 0.0);
}

void Collider2D::OnEnable() {
  if (world_ || !Engine::Current()) return;
  Engine::Service<CollisionWorld>().Register(this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Unregister(this);
}

bool Collider2D::TransformUnchanged() const {
  // Walks the cached chain itself, so a re-parented object fails on the parent link.
  const size_t n = chain_.size();
  // An empty chain means Rebuild has not run, so OverlapPoint builds a fresh shape.
  if (n == 0) return false;
  // Bitwise, without branches per field: this runs for every collider on every query.
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  for (size_t i = 0; i < n; ++i) {
    const Level& l = chain_[i];
    const Transform* t = l.t;
    const Vec3 p = t->localPosition(), s = t->localScale();
    uint32_t diff = (bits(p.x) ^ bits(l.pos.x)) | (bits(p.y) ^ bits(l.pos.y)) | (bits(p.z) ^ bits(l.pos.z)) |
                    (bits(s.x) ^ bits(l.scale.x)) | (bits(s.y) ^ bits(l.scale.y)) | (bits(s.z) ^ bits(l.scale.z)) |
                    (bits(t->localRotation()) ^ bits(l.rot));
    // The link is checked before the next level is read, so a former parent is not touched.
    if (diff != 0 || t->parent() != (i + 1 < n ? chain_[i + 1].t : nullptr)) return false;
  }
  return true;
}

void Collider2D::Rebuild() {
  chain_.clear();
  for (const Transform* t = transform(); t; t = t->parent()) {
    // Ancestors are watched too, as moving one moves this shape.
    t->Watch();
    chain_.push_back({t, t->localPosition(), t->localScale(), t->localRotation()});
  }
  BuildShape(transform()->localToWorld(), shape_);
  shapeDirty_ = false;
}

}  // namespace eng
