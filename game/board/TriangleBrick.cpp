/*
 * Takes the triangle's orientation from its level entry and applies it by turning one shared
 * bottom-left shape. InitInfo and ReturnMemento both end in SetRotate, which also records the
 * orientation it applied.
 */
#include "game/board/TriangleBrick.h"

namespace {
struct Pose {
  float root, sprite;
  eng::Vec2 text;
};
// The sprite and text angles cancel the root's, so both stay upright. For TL, -90 carries the
// right-angle corner from (-0.5, -0.5) to (-0.5, 0.5). Text positions are in the turned root's
// frame.
const Pose kPoses[4] = {
    {0.f, 0.f, {-0.2f, -0.05f}},      // BL
    {-90.f, 90.f, {-0.2f, -0.2f}},    // TL
    {-180.f, 180.f, {-0.2f, -0.2f}},  // TR
    {-270.f, 270.f, {-0.1f, -0.2f}},  // BR
};
}  // namespace

TriangleType TriangleBrick::FromEntry(const BrickData& info) {
  if (auto* tri = dynamic_cast<const TriangleTileInfo*>(info.interfaceEntity.get())) return tri->triangleType;
  return TriangleType::BL;
}

std::vector<eng::Vec2> TriangleBrick::ColliderPoints() { return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}; }

void TriangleBrick::InitInfo(const BrickData& info) {
  triangleTileInfo = FromEntry(info);
  BrickBase::InitInfo(info);
  SetRotate(triangleTileInfo, 0);
}

void TriangleBrick::ReturnMemento(const Memento& memento) {
  BrickBase::ReturnMemento(memento);
  triangleTileInfo = FromEntry(data);
  SetRotate(triangleTileInfo, 0);
}

void TriangleBrick::SetRotate(TriangleType t, float time) {
  int i = static_cast<int>(t);
  if (i < 0 || i > 3) return;
  const Pose& p = kPoses[i];
  triangleTileInfo = t;
  transform()->SetLocalRotation(p.root);
  if (spriteChild) spriteChild->SetLocalRotation(p.sprite);
  if (lifeText) {
    lifeText->transform()->SetLocalPosition(eng::Vec3{p.text, 0});
    lifeText->transform()->SetLocalRotation(p.sprite);
  }
}

TriangleType TriangleBrick::SetRotateToNext(TriangleType t, float time) {
  // The remainder wraps the last orientation, 3, back to 0.
  TriangleType next = static_cast<TriangleType>((static_cast<int>(t) + 1) % 4);
  SetRotate(next, time);
  return next;
}

void TriangleBrick::ApplyLook() {}
