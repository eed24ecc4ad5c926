#pragma once
#include <vector>

#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"

// What the colour session reads from the board: the bricks' colours and kinds, cell by cell.
struct ColorBoardBrick {
  int type = -1;
  BrickColor color = BrickColor::None;
  bool zombieFamily = false;  // a zombie or one of its subclasses
  bool hasSubBrick = false;
  int subType = -1;
  BrickColor subColor = BrickColor::None;
};

class IColorBoard {
 public:
  virtual ~IColorBoard() = default;
  virtual int RowCount() const = 0;
  // Distinct bricks of one row, from the left.
  virtual std::vector<ColorBoardBrick> BricksInRow(int row) const = 0;
  // Every cell's brick, column by column or row by row as the board walks them.
  virtual std::vector<ColorBoardBrick> AllBricks() const = 0;
};
