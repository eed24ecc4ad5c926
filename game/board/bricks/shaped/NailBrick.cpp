#include "game/board/bricks/shaped/NailBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void NailBrick::BuildLook() {
  BrickBase::BuildLook();
  // Two nail heads in the top corners: it is fixed to the board.
  for (float x : {-0.3f, 0.3f}) {
    BrickPainter::Circle(*brickRender, Body(), {x, 0.3f}, 0.13f, Palette::IronRivet);
    BrickPainter::Circle(*brickRender, Body(), {x - 0.015f, 0.315f}, 0.05f, Palette::Iron);
  }
}

void NailBrick::ApplyLook() { BrickBase::ApplyLook(); }
