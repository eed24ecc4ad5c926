#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// 2D affine map: p' = (a c; b d) p + (tx, ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
  static Affine2 TRS(Vec2 t, float rotDeg, Vec2 s);
};

// Position, rotation about z in degrees and scale, local to the parent. Every GameObject has exactly one.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Changed();
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float deg) {
    localRotation_ = deg;
    Changed();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Changed();
  }
  void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }

  // World position; a root's is its local one (the common case of a flying ball, kept inline).
  Vec3 position() const { return parent_ ? WorldPosition() : localPosition_; }
  void SetPosition(Vec3 p) {
    if (parent_) SetWorldPosition(p);
    else SetLocalPosition(p);
  }
  float rotation() const;  // world rotation about z, degrees
  void SetRotation(float deg);
  Vec3 lossyScale() const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }

  Affine2 localToWorld() const;
  Affine2 worldToLocal() const { return localToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return localToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().Apply(world); }
  Vec2 TransformVector(Vec2 v) const { return localToWorld().ApplyVector(v); }
  Vec2 up() const { return Vec2{0, 1}.Rotated(rotation()); }
  Vec2 right() const { return Vec2{1, 0}.Rotated(rotation()); }

  Transform* parent() const { return parent_; }
  // Re-parents; keeps the world transform when worldPositionStays, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_[i]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;
  Transform* root();
  Transform* Find(const char* name) const;  // direct child by name

  // Colliders watch their transform and its ancestors. Any change to a watched transform (pose or
  // parent) bumps this count, so collision queries skip their per-collider check while it holds
  // still; balls and other unwatched objects move freely without touching it.
  static uint64_t watchedChanges() { return watchedChanges_; }
  void Watch() const { watched_ = true; }

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();
  Vec3 WorldPosition() const;  // of a child
  void SetWorldPosition(Vec3 p);
  void Changed() {
    if (watched_) ++watchedChanges_;
  }

  static inline uint64_t watchedChanges_ = 0;

  // What moving a root object reads and writes comes first (the owner keeps its transform first).
  Transform* parent_ = nullptr;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  mutable bool watched_ = false;  // never cleared: a stale watch only costs a needless check
  Vec3 localScale_{1, 1, 1};
  GameObject* owner_;
  std::vector<Transform*> children_;
};

}  // namespace eng
