/*
 * After the base look, sizes the body to the covered cells less kInset on each side.
 */
#include "game/board/bricks/big/BigBrick1.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void BigBrick1::ApplyLook() {
  BrickBase::ApplyLook();
  bodyShape->size = {SizeX - 2 * BrickPainter::kInset, SizeY - 2 * BrickPainter::kInset};
}
