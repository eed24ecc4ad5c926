#include "game/board/bricks/pickups/PropBox.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/CrateLook.h"

const std::vector<BrickType> PropBox::randomBrickTypeList = {BrickType::Bomb, BrickType::HorFirecracker,
                                                            BrickType::VerFirecracker, BrickType::Aircraft};

BrickData PropBox::Replacement() const {
  BrickData next = data.subBrick ? *data.subBrick
                                 : BrickData(static_cast<int>(randomBrickTypeList[GameRandom::Range(
                                                 0, static_cast<int>(randomBrickTypeList.size()))]),
                                             0, 0, fullLife);
  next.x = posX;
  next.y = posY;
  return next;
}

void PropBox::OnDie() {
  if (state == EState::Die) return;
  if (!Valid()) {  // removed without its effect: nothing appears
    BrickBase::OnDie();
    return;
  }
  // The board's clear check runs inside the death: it must see that a brick is about to take the
  // cell, or the last box of a board would win the game although a brick appears.
  BrickData next = Replacement();
  bool hadSub = data.subBrick != nullptr;
  if (!hadSub) data.subBrick = std::make_unique<BrickData>(next);
  BrickBase::OnDie();
  if (!hadSub) data.subBrick.reset();
  if (!zone) return;
  zone->CreateSingleBrick(next, next.x, next.y);
  zone->ResetSortLayer();
  // Now the replacement stands (or could not be made): the check the death skipped.
  CheckClearWithoutSubEntry();
}

void PropBox::ShowDieEffect(eng::Vec3 position, float scale) { CrateLook::ShowBurst(position, scale); }

void PropBox::BuildLook() {
  // A wooden crate with a cross of straps: it holds something.
  BrickBase::BuildLook();
  BrickPainter::Quad(*brickRender, Body(), {0, 0}, {kStrap, BrickPainter::kBodySize}, Palette::BoxStrap);
  BrickPainter::Quad(*brickRender, Body(), {0, 0}, {BrickPainter::kBodySize, kStrap}, Palette::BoxStrap);
}

void PropBox::ApplyLook() {
  if (bodyShape) brickRender->SetTint(bodyShape, CrateLook::Tint(data.brickColor));
}
