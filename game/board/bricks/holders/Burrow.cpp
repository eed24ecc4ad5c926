#include "game/board/bricks/holders/Burrow.h"

#include <algorithm>
#include <vector>

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void Burrow::BrickEnter() {
  if (!InSideBrick) return;
  inSideBrickScale = zone ? zone->CellSize() : InSideBrick->transform()->localScale().x;
  eng::DOScale(InSideBrick->transform(), 0.0f, kShrinkTime).SetEase(eng::Ease::InQuad);
}

void Burrow::BrickExit() {
  if (InSideBrick) eng::DOScale(InSideBrick->transform(), inSideBrickScale, kShrinkTime).SetEase(eng::Ease::OutQuad);
  InSideBrick = nullptr;
}

CellPos Burrow::ExitCell(BrickZone& board, CellPos) {
  const CellPos own{posX, posY};
  // Free: nothing there, or a holder with nobody in it.
  auto free = [&](int x, int y) {
    BrickBase* there = board.GetBrick(x, y);
    if (!there) return board.InGrid(x, y);
    auto* holder = dynamic_cast<PlaceholderBrick*>(there);
    return holder && holder != this && !holder->InSideBrick;
  };
  const int row = std::max(0, posY - 1);
  if (free(posX, row)) return {posX, row};
  std::vector<int> columns;
  for (int x = 0; x < board.horCellNum; ++x)
    if (free(x, row)) columns.push_back(x);
  // Nowhere to go: the brick stays down the hole.
  if (columns.empty()) return own;
  return {columns[GameRandom::Range(0, static_cast<int>(columns.size()))], row};
}

void Burrow::BuildLook() {
  // A dark pit in the ground: an earthy rim, the shade of its inner wall, the black bottom.
  bodyShape = BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.9f, Palette::HoleRim);
  BrickPainter::Circle(*brickRender, Body(), {0, 0.03f}, 0.74f, Palette::HoleShade);
  BrickPainter::Circle(*brickRender, Body(), {0, -0.04f}, 0.62f, Palette::HolePit);
}
