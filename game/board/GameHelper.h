#pragma once
#include <vector>

#include "game/board/CellPos.h"

class BrickBase;
class BrickZone;

// Board queries for the bricks and props that act on their surroundings. A cell's brick is the one
// the board's GetBrickWithHolderBrick gives, so a big brick answers for every cell it covers. The
// forms without a board ask the scene's board.
class GameHelper {
 public:
  // Distinct bricks on the cells (x - range, y - range) .. (x + range, y + range).
  static std::vector<BrickBase*> GetAllBricksByRect(const BrickZone& zone, int x, int y, int range);
  static std::vector<BrickBase*> GetAllBricksByRect(int x, int y, int range);
  // The same without the brick whose own cell is (x, y) (a big brick that only covers it stays).
  static std::vector<BrickBase*> GetNeighborBricks(const BrickZone& zone, int x, int y, int range);
  static std::vector<BrickBase*> GetNeighborBricks(int x, int y, int range);
  static void FilterSpecifyBrick(std::vector<BrickBase*>& list, int x, int y);
  static void FilterOwn(const BrickBase* brick, std::vector<BrickBase*>& list);
  static std::vector<BrickBase*> GetAllBricksByRow(const BrickZone& zone, int row);
  static std::vector<BrickBase*> GetAllBricksByRow(int row);
  static std::vector<BrickBase*> GetAllBricksByColumn(const BrickZone& zone, int column);
  static std::vector<BrickBase*> GetAllBricksByColumn(int column);
  // Empty cells with row >= minRow, column by column from the left, bottom to top in a column.
  static std::vector<CellPos> GetEmptyWithRowFilter(const BrickZone& zone, int minRow);
  static std::vector<CellPos> GetEmptyWithRowFilter(int minRow);
  // A uniformly chosen empty column of the row, or -1 when the row is full.
  static int GetRandomEmptyByRow(const BrickZone& zone, int row);
};
