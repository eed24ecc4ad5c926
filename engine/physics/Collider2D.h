#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/CastGrid.h"
#include "engine/physics/WorldShape.h"

namespace eng {

class CollisionWorld;

// Base of the 2D colliders. A collider takes part in queries while it is enabled on an active object;
// its layer is its GameObject's layer and it follows the object's world transform (position,
// rotation about z, scale), picked up by the next query after the transform changed.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool t) { isTrigger_ = t; }
  // Shape offset in the object's local space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  int layer() const;

  // World bounds of the shape as of the last sync (empty rect when not registered).
  Rect bounds() const;
  // Whether the world point lies inside or on the shape (current transform).
  bool OverlapPoint(Vec2 p) const;

 protected:
  void OnEnable() final;
  void OnDisable() final;
  // Writes the shape in world space for the given local-to-world map.
  virtual void BuildShape(const Affine2& toWorld, WorldShape& out) const = 0;
  // Subclasses call this when a shape parameter changed.
  void MarkShapeDirty();

 private:
  friend class CollisionWorld;
  friend class CastGrid;
  friend struct CastCollector;
  struct Level {
    const Transform* t;
    Vec3 pos, scale;
    float rot;
  };
  // True when the object's transform chain still matches the one the shape was built for.
  bool TransformUnchanged() const;
  void Rebuild();  // shape and transform cache from the current transform

  bool isTrigger_ = false;
  Vec2 offset_{};
  bool shapeDirty_ = true;
  WorldShape shape_;
  std::vector<Level> chain_;  // the object's transform, then its ancestors
  CollisionWorld* world_ = nullptr;
  int proxy_ = -1;
  int slot_ = -1;          // index in the world's list
  uint64_t serial_ = 0;    // registration order: ties between equal hits go to the older collider
  // The world's cast grid: the fat box, where the collider is filed and the last cast that tested it.
  CastGrid::Box gridBox_{};
  int gridMember_ = -1, gridOutsider_ = -1;
  bool gridStray_ = false;
  int gridX0_ = 0, gridY0_ = 0, gridX1_ = -1, gridY1_ = -1;
  uint32_t castStamp_ = 0;
};

}  // namespace eng
