#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/CollisionWorld.h"

namespace eng {

Collider2D::~Collider2D() {
  if (world_) world_->Unregister(this);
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

bool Collider2D::OverlapPoint(Vec2 p) {
  if (shapeDirty_ || !TransformUnchanged()) Rebuild();
  return shape_.OverlapsCircle({p.x, p.y}, 0.0);
}

void Collider2D::OnEnable() {
  if (world_) return;
  Engine::Service<CollisionWorld>().Register(this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Unregister(this);
}

bool Collider2D::TransformUnchanged() const {
  const Transform* t = transform();
  for (const Level& l : chain_) {
    if (t != l.t || t->localPosition() != l.pos || t->localRotation() != l.rot || t->localScale() != l.scale)
      return false;
    t = t->parent();
  }
  return t == nullptr;
}

void Collider2D::Rebuild() {
  chain_.clear();
  for (const Transform* t = transform(); t; t = t->parent())
    chain_.push_back({t, t->localPosition(), t->localScale(), t->localRotation()});
  BuildShape(transform()->localToWorld(), shape_);
  shapeDirty_ = false;
}

}  // namespace eng
