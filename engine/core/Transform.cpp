/*
 * Composes 2D affine maps and keeps the transform tree. World values are computed on demand by
 * walking the parent links, with no cached matrix, so the cost grows with depth. World setters
 * convert to local values against the ancestors and store them through the local setters, which
 * report the change. Re-parenting reads the world pose first, moves the node between child lists,
 * then can write the pose back.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"

namespace eng {

// Applies o first, then this map: a shift by (10, 0) times a scale by 2 sends (1, 0) to (12, 0).
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  Affine2 r;
  // A near-zero determinant, as from a zero scale, has no usable inverse; the zeroed linear part
  // avoids the division and sends every point to (-tx, -ty).
  if (std::fabs(det) < 1e-20f) {
    r.a = r.d = 0;
    r.tx = -tx;
    r.ty = -ty;
    return r;
  }
  float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2 Affine2::TRS(Vec2 t, float rotDeg, Vec2 s) {
  Affine2 m;
  if (rotDeg == 0) {
    m.a = s.x;
    m.d = s.y;
  } else {
    float cs = std::cos(rotDeg * kDeg2Rad), sn = std::sin(rotDeg * kDeg2Rad);
    // The columns are the scaled, rotated axes: 90 degrees with scale (2, 3) sends (1, 0) to about
    // (0, 2) and (0, 1) to about (-3, 0).
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
  }
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

Affine2 Transform::localToWorld() const {
  Affine2 m = Affine2::TRS(localPosition_.xy(), localRotation_, localScale_.xy());
  for (const Transform* p = parent_; p; p = p->parent_) {
    // Each ancestor multiplies on the left, because its map applies after those below it.
    m = Affine2::TRS(p->localPosition_.xy(), p->localRotation_, p->localScale_.xy()) * m;
  }
  return m;
}

Vec3 Transform::WorldPosition() const {
  Vec2 w = parent_->localToWorld().Apply(localPosition_.xy());
  float z = localPosition_.z;
  // Depth adds up plainly, untouched by scale; SetWorldPosition subtracts the same sum.
  for (const Transform* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
  return {w.x, w.y, z};
}

void Transform::SetWorldPosition(Vec3 p) {
  Vec2 l = parent_->worldToLocal().Apply(p.xy());
  float z = p.z;
  for (const Transform* q = parent_; q; q = q->parent_) z -= q->localPosition_.z;
  SetLocalPosition({l.x, l.y, z});
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void Transform::SetRotation(float deg) { SetLocalRotation(deg - (parent_ ? parent_->rotation() : 0.f)); }

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  return s;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  parent_ = nullptr;
  Changed();
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  // Read before detaching, since all three depend on the old ancestors.
  Vec3 wp = position();
  float wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    Changed();
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // A near-zero parent scale can't be divided out, so the old world scale is then used as the
    // local one.
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    SetLocalScale(Vec3{safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)});
  }
  owner_->OnHierarchyChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // Clamped after the erase: with three children, SetAsLastSibling passes 3, the list now holds 2,
  // and the node goes in at 2, the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(const char* name) const {
  for (Transform* c : children_)
    if (c->owner_->name() == name) return c;
  return nullptr;
}

}  // namespace eng
