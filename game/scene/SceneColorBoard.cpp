/*
 * Copies what the colour session needs from each brick into plain records, so the session holds no
 * brick pointers. A null zone reads as a board with no rows and no bricks.
 */
#include "game/scene/SceneColorBoard.h"

#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/GameHelper.h"
#include "game/board/bricks/zombies/ZombieBrick.h"

namespace {
ColorBoardBrick Describe(const BrickBase& b) {
  ColorBoardBrick c;
  c.type = b.data.type;
  c.color = b.data.brickColor;
  // Tests the class and not the type value, so classes derived from ZombieBrick count too.
  c.zombieFamily = dynamic_cast<const ZombieBrick*>(&b) != nullptr;
  if (b.data.subBrick) {
    c.hasSubBrick = true;
    c.subType = b.data.subBrick->type;
    c.subColor = b.data.subBrick->brickColor;
  }
  return c;
}
}  // namespace

int SceneColorBoard::RowCount() const { return zone_ ? zone_->verCellNum : 0; }

std::vector<ColorBoardBrick> SceneColorBoard::BricksInRow(int row) const {
  std::vector<ColorBoardBrick> out;
  if (!zone_) return out;
  for (BrickBase* b : GameHelper::GetAllBricksByRow(*zone_, row)) out.push_back(Describe(*b));
  return out;
}

std::vector<ColorBoardBrick> SceneColorBoard::AllBricks() const {
  std::vector<ColorBoardBrick> out;
  if (!zone_) return out;
  // Goes column by column, each from row 0 up, with one entry for each cell that yields a brick.
  for (int x = 0; x < zone_->horCellNum; ++x)
    for (int y = 0; y < zone_->verCellNum; ++y)
      if (BrickBase* b = zone_->GetBrickWithHolderBrick(x, y)) out.push_back(Describe(*b));
  return out;
}
