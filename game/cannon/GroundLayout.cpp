/*
 * Splits the play area into checker rows and a strip above them; Tile and Headroom both rely on
 * CheckerRows, so they agree on where the checker ends.
 */
#include "game/cannon/GroundLayout.h"

#include <algorithm>
#include <cmath>

#include "game/cannon/GameAreaUtils.h"

int GroundLayout::CheckerRows(float cell) {
  if (cell <= 0) return 0;
  // With cell 1, a height of 9.95 gives floor(10.05) = 10 rows, while 9.5 gives floor(9.6) = 9.
  const float rows = GameAreaUtils::gameAreaSize.y / cell;
  // The tolerance counts an area of exactly N cells as N rows despite rounding.
  return std::max(0, static_cast<int>(std::floor(rows + kTrimmableShare + 1e-4f)));
}

eng::Rect GroundLayout::Tile(int column, int row, float cell) {
  if (row < 0 || row >= CheckerRows(cell) || column < 0) return {};
  const eng::Vec2 lb = GameAreaUtils::gameAreaLeftBottom;
  const float top = lb.y + GameAreaUtils::gameAreaSize.y;
  const float y = lb.y + row * cell;
  return {lb.x + column * cell, y, cell, std::min(cell, top - y)};
}

eng::Rect GroundLayout::Headroom(float cell) {
  const eng::Vec2 lb = GameAreaUtils::gameAreaLeftBottom, size = GameAreaUtils::gameAreaSize;
  // A trimmed top row would reach past the edge; the cap makes the strip's height zero, not
  // negative.
  const float checkerTop = std::min(size.y, CheckerRows(cell) * cell);
  return {lb.x, lb.y + checkerTop, size.x, size.y - checkerTop};
}
