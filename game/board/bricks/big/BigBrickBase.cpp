#include "game/board/bricks/big/BigBrickBase.h"

#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void BigBrickBase::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  InitColliderSize();
}

void BigBrickBase::InitColliderSize() {
  eng::Vec2 centre{SizeX / 2.0f - 0.5f, SizeY / 2.0f - 0.5f};
  if (auto* box = dynamic_cast<eng::BoxCollider2D*>(enableCollider)) {
    box->SetSize({static_cast<float>(SizeX), static_cast<float>(SizeY)});
    // The collider sits over the covered cells, not centred on the anchor.
    box->SetOffset(centre);
  }
  if (brickRender)
    for (auto* body : brickRender->bodyObjects) body->transform()->SetLocalPosition(eng::Vec3{centre, 0});
  if (lifeText) lifeText->transform()->SetLocalPosition(eng::Vec3{centre, 0});
}

bool BigBrickBase::TryMoveToNextStep(BrickZone& zone, CellPos& position, bool isUp) {
  position = {posX, posY};
  if (isUp || !CanMoveDown()) return false;
  int step = GetMoveStep();
  if (posY - step < 0) step = posY;
  if (step <= 0) {
    AfterMoveDown();
    return false;
  }
  CellPos target{posX, posY - step};
  for (int i = 0; i < SizeX; ++i) {
    // A holder's cell is never free for a brick of several cells: it would stand in the holder
    // with one cell and over the next holders with the others.
    BrickBase* b = zone.GetBrick(posX + i, target.y);
    if (b && b != this) {
      AfterMoveDown();
      return false;
    }
  }
  position = target;
  return true;
}
