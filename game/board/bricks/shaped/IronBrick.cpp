/*
 * Sets up a plate that shows no life number and dies without scoring. AfterDie follows the normal
 * path only while the brick is Valid.
 */
#include "game/board/bricks/shaped/IronBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void IronBrick::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  // Comes after the base set-up, so the text ends up hidden whatever that did.
  SetLifeTextVisible(false);
}

void IronBrick::OnDie() { DieWithoutScore(); }

void IronBrick::AfterDie() {
  if (Valid()) {
    BrickBase::AfterDie();
  } else if (zone) {
    // The iron prop's temporary blocks just go back to the pool.
    zone->RecycleBrick(this);
  }
}

void IronBrick::BuildLook() {
  BrickBase::BuildLook();
  BrickPainter::CornerCircles(*brickRender, Body(), 0.3f, 0.1f, Palette::IronRivet);
}

void IronBrick::ApplyLook() { brickRender->SetTint(bodyShape, Palette::Iron); }
