/*
 * Answers which bricks or empty cells lie in a square, row or column by asking the board cell by
 * cell. The brick lists go through AddDistinct, which drops nulls and repeats, so the filters can
 * dereference their entries. Nothing is cached: each call reads the board as it stands, and the
 * short forms pass on the scene's board.
 */
#include "game/board/GameHelper.h"

#include <algorithm>

#include "game/board/BoardDeps.h"
#include "game/board/BrickZone.h"

namespace {
void AddDistinct(std::vector<BrickBase*>& out, BrickBase* b) {
  if (b && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
}
// Dereferences the instance unchecked, so the forms without a zone need a live board.
const BrickZone& Board() { return *BrickZone::Instance(); }
}  // namespace

std::vector<BrickBase*> GameHelper::GetAllBricksByRect(const BrickZone& zone, int x, int y, int range) {
  std::vector<BrickBase*> out;
  // The square is not clipped to the grid: x = 0 with range 1 also asks for column -1, which is
  // left to GetBrickWithHolderBrick.
  for (int i = x - range; i <= x + range; ++i)
    for (int j = y - range; j <= y + range; ++j) AddDistinct(out, zone.GetBrickWithHolderBrick(i, j));
  return out;
}

std::vector<BrickBase*> GameHelper::GetNeighborBricks(const BrickZone& zone, int x, int y, int range) {
  auto out = GetAllBricksByRect(zone, x, y, range);
  FilterSpecifyBrick(out, x, y);
  return out;
}

void GameHelper::FilterSpecifyBrick(std::vector<BrickBase*>& list, int x, int y) {
  // Compares the brick's own cell, not the cells it covers, and removes one entry at most.
  auto it = std::find_if(list.begin(), list.end(), [x, y](BrickBase* b) { return b->posX == x && b->posY == y; });
  if (it != list.end()) list.erase(it);
}

void GameHelper::FilterOwn(const BrickBase* brick, std::vector<BrickBase*>& list) {
  // Goes by identity, so the brick leaves the list whichever of its cells put it there.
  list.erase(std::remove(list.begin(), list.end(), brick), list.end());
}

std::vector<BrickBase*> GameHelper::GetAllBricksByRow(const BrickZone& zone, int row) {
  std::vector<BrickBase*> out;
  for (int x = 0; x < zone.horCellNum; ++x) AddDistinct(out, zone.GetBrickWithHolderBrick(x, row));
  return out;
}

std::vector<BrickBase*> GameHelper::GetAllBricksByColumn(const BrickZone& zone, int column) {
  std::vector<BrickBase*> out;
  for (int y = 0; y < zone.verCellNum; ++y) AddDistinct(out, zone.GetBrickWithHolderBrick(column, y));
  return out;
}

// A negative minRow starts at row 0; one at or above verCellNum gives an empty list.
std::vector<CellPos> GameHelper::GetEmptyWithRowFilter(const BrickZone& zone, int minRow) {
  std::vector<CellPos> out;
  for (int x = 0; x < zone.horCellNum; ++x)
    for (int y = std::max(0, minRow); y < zone.verCellNum; ++y)
      if (!zone.GetBrickWithHolderBrick(x, y)) out.push_back({x, y});
  return out;
}

int GameHelper::GetRandomEmptyByRow(const BrickZone& zone, int row) {
  // A row outside the grid gives -1 as well, so callers must check the result before using it as a
  // column.
  if (row < 0 || row >= zone.verCellNum) return -1;
  std::vector<int> empty;
  for (int x = 0; x < zone.horCellNum; ++x)
    if (!zone.GetBrickWithHolderBrick(x, row)) empty.push_back(x);
  if (empty.empty()) return -1;
  // The upper bound is exclusive: with columns 0, 2 and 5 free, Range(0, 3) gives index 0, 1 or 2.
  return empty[GameRandom::Range(0, static_cast<int>(empty.size()))];
}

std::vector<BrickBase*> GameHelper::GetAllBricksByRect(int x, int y, int range) { return GetAllBricksByRect(Board(), x, y, range); }
std::vector<BrickBase*> GameHelper::GetNeighborBricks(int x, int y, int range) { return GetNeighborBricks(Board(), x, y, range); }
std::vector<BrickBase*> GameHelper::GetAllBricksByRow(int row) { return GetAllBricksByRow(Board(), row); }
std::vector<BrickBase*> GameHelper::GetAllBricksByColumn(int column) { return GetAllBricksByColumn(Board(), column); }
std::vector<CellPos> GameHelper::GetEmptyWithRowFilter(int minRow) { return GetEmptyWithRowFilter(Board(), minRow); }
