/*
 * Gives the question mark brick a wooden look: two thin grain bars and a fixed wood tint as its
 * colour.
 */
#include "game/board/bricks/mechanisms/QuestionMarkWood.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void QuestionMarkWood::BuildLook() {
  QuestionMarkBrick::BuildLook();
  for (float y : {0.22f, -0.1f}) BrickPainter::Quad(*brickRender, Body(), {0, y}, {0.7f, 0.03f}, Palette::WoodGrain);
}

void QuestionMarkWood::ApplyLook() {
  if (bodyShape) brickRender->SetTint(bodyShape, Palette::Wood);
}
