#pragma once
#include "engine/core/Math.h"

// What of the checkered ground is drawn, so that the board never reaches past the play area: whole
// cells from the bottom edge up, and above the last row that fits a plain strip up to the top edge.
// The area is seldom a whole number of cells high, and a row cut by the frame reads as a mistake;
// a top row that would lose only a sliver to the edge is kept, trimmed to it.
class GroundLayout {
 public:
  // The largest share of a top row's height that may be trimmed away.
  static constexpr float kTrimmableShare = 0.1f;

  // Rows of cells drawn for this cell size over the current play area.
  static int CheckerRows(float cell);
  // The drawn part of the cell at that column and row, in world units; empty above the checker.
  static eng::Rect Tile(int column, int row, float cell);
  // The plain strip between the checker and the area's top edge; zero height when the rows fill it.
  static eng::Rect Headroom(float cell);
};
