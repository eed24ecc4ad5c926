/*
 * A plain exploding brick that hands both its kill and its burst to BombBlast and draws the bomb
 * with its life number on top.
 */
#include "game/board/bricks/exploders/BombBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/bricks/exploders/BombBlast.h"
#include "game/board/bricks/exploders/BombPainter.h"

// The flag is cleared after the base has run, so that a value set there does not win.
void BombBrick::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  mustDie = false;
}

void BombBrick::BombOther() { BombBlast::KillAround(*this); }

void BombBrick::ShowDieEffect(eng::Vec3 position, float scale) { BombBlast::ShowDieEffect(position, scale); }

void BombBrick::BuildLook() {
  BrickBase::BuildLook();
  BombPainter::Draw(*brickRender, Body(), {-0.08f, -0.06f}, 0.5f);
  // The number sits on the bomb's shell.
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.8f, {-0.08f, -0.08f});
}
