/*
 * Keeps a right triangle's collider, drawing and number in step with the corner its entry names.
 * InitInfo and ReturnMemento read that corner from the entry and pass it to SetRotate, which turns
 * the root and undoes the turn on the sprite and number. ApplyLook then draws the right corner on
 * the upright body.
 */
#include "game/board/bricks/shaped/TriangleBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

namespace {
struct Pose {
  float root, sprite;
  eng::Vec2 text;
};
// Indexed by TriangleType, so the rows must keep the enum's order. Root and sprite angles cancel
// out. The text spot is in the turned frame: for TL, (-0.2, -0.2) turned by -90 lands at (-0.2,
// 0.2), towards the top-left corner.
const Pose kPoses[4] = {
    {0.f, 0.f, {-0.2f, -0.05f}},      // BL
    {-90.f, 90.f, {-0.2f, -0.2f}},    // TL
    {-180.f, 180.f, {-0.2f, -0.2f}},  // TR
    {-270.f, 270.f, {-0.1f, -0.2f}},  // BR
};
}  // namespace

TriangleType TriangleBrick::FromEntry(const BrickData& info) {
  // A missing entry, or one of another kind, fails the cast and falls back to BL.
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
  // Has to follow the base call, because the orientation is read from data.
  triangleTileInfo = FromEntry(data);
  SetRotate(triangleTileInfo, 0);
}

void TriangleBrick::SetRotate(TriangleType t, float time) {
  int i = static_cast<int>(t);
  // A value outside the table leaves the brick as it was.
  if (i < 0 || i > 3) return;
  const Pose& p = kPoses[i];
  triangleTileInfo = t;
  transform()->SetLocalRotation(p.root);
  // ApplyLook reads triangleTileInfo and uses bodyShape unchecked, so the field is set first and
  // the call waits until the shape exists.
  if (bodyShape) ApplyLook();
  if (spriteChild) spriteChild->SetLocalRotation(p.sprite);
  if (lifeText) {
    lifeText->transform()->SetLocalPosition(eng::Vec3{p.text, 0});
    lifeText->transform()->SetLocalRotation(p.sprite);
  }
}

TriangleType TriangleBrick::SetRotateToNext(TriangleType t, float time) {
  TriangleType next = static_cast<TriangleType>((static_cast<int>(t) + 1) % 4);
  SetRotate(next, time);
  return next;
}

void TriangleBrick::BuildLook() {
  bodyShape = BrickPainter::Triangle(*brickRender, Body(), eng::TriangleCorner::BottomLeft, Palette::Colourless);
  if (lifeText) BrickPainter::StyleNumber(*lifeText, BrickPainter::kNumberHeight * 0.85f);
}

void TriangleBrick::ApplyLook() {
  static const eng::TriangleCorner kCorners[4] = {eng::TriangleCorner::BottomLeft, eng::TriangleCorner::TopLeft,
                                                  eng::TriangleCorner::TopRight, eng::TriangleCorner::BottomRight};
  int i = static_cast<int>(triangleTileInfo);
  // The body is turned back upright, so it draws the corner of the orientation itself.
  if (i >= 0 && i < 4) bodyShape->corner = kCorners[i];
  brickRender->SetTint(bodyShape, BrickPainter::BrickTint(data.brickColor));
}
