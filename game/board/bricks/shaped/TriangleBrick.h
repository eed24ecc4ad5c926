#pragma once
#include "game/board/BrickBase.h"

// A right triangle: the entry's TriangleTileInfo names the corner with the right angle. The root
// turns (and with it the collider); the drawing and the number are turned back to stay upright.
class TriangleBrick : public BrickBase {
 public:
  TriangleType triangleTileInfo = TriangleType::BL;
  eng::Transform* spriteChild = nullptr;

  void InitInfo(const BrickData& info) override;
  void ReturnMemento(const Memento& memento) override;
  void SetRotate(TriangleType t, float time);
  TriangleType SetRotateToNext(TriangleType t, float time);
  void ApplyLook() override;
  void BuildLook() override;
  // The collider's corners in the brick's own (unturned) frame: the right angle at bottom-left.
  static std::vector<eng::Vec2> ColliderPoints();

 private:
  static TriangleType FromEntry(const BrickData& info);
};
