#pragma once
#include "game/cannon/IColorBoard.h"

class BrickZone;

// The colour session's view of the board: colours and kinds of the bricks, row by row.
class SceneColorBoard : public IColorBoard {
 public:
  explicit SceneColorBoard(const BrickZone* zone) : zone_(zone) {}
  int RowCount() const override;
  std::vector<ColorBoardBrick> BricksInRow(int row) const override;
  std::vector<ColorBoardBrick> AllBricks() const override;

 private:
  const BrickZone* zone_;
};
