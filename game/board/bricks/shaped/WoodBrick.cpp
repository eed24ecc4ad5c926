#include "game/board/bricks/shaped/WoodBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void WoodBrick::BuildLook() {
  BrickBase::BuildLook();
  BrickPainter::Quad(*brickRender, Body(), {-0.06f, 0.29f}, {0.6f, 0.045f}, Palette::WoodGrain);
  BrickPainter::Quad(*brickRender, Body(), {0.08f, -0.29f}, {0.54f, 0.045f}, Palette::WoodGrain);
}

void WoodBrick::ApplyLook() {
  // Wood keeps its grain; a coloured wood block takes the colour as its stain.
  eng::Color c = data.brickColor == BrickColor::None ? Palette::Wood : BrickPainter::BrickTint(data.brickColor);
  brickRender->SetTint(bodyShape, c);
}
