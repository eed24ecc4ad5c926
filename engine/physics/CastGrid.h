#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;

// The casts' broad phase: a uniform grid of cells over the colliders' fat boxes, walked along the
// cast's line in the order the line crosses the cells. A cast stops as soon as the cells left start
// beyond the distance it still needs, so a ball's cast on a full board tests only the few bricks
// around its path, nearest first. A collider too large for the grid (more cells than MaxCellsEach(),
// which lets a wall along the whole board in) or outside its range is an outsider, which every cast
// tests; one outside the range makes the next cast rebuild the grid over everything.
class CastGrid {
 public:
  static constexpr int kMaxCellsEach = 64;  // at the least; see MaxCellsEach()
  static constexpr int kMaxCellsPerAxis = 256;
  // Cells are never smaller than this (world units): a brick of the game spans two or three.
  static constexpr double kMinCell = 0.25;

  struct Box {
    double loX, loY, hiX, hiY;
    // Narrows [t0, t1] to where o + d t lies in the box (its edges count); false when nothing is left.
    bool Clip(double ox, double oy, double dx, double dy, double& t0, double& t1) const {
      auto slab = [&](double o, double d, double lo, double hi) {
        if (d == 0) return o >= lo && o <= hi;
        double a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
      };
      return slab(ox, dx, loX, hiX) && slab(oy, dy, loY, hiY);
    }
  };

  CastGrid() = default;
  ~CastGrid();
  CastGrid(const CastGrid&) = delete;
  CastGrid& operator=(const CastGrid&) = delete;

  // Adds, moves or removes the collider's fat box (c must stay alive until removed).
  void Update(Collider2D* c, const Box& fat);
  void Remove(Collider2D* c);
  // Rebuilds the cells when colliders went outside their range since the last walk.
  void Prepare();
  // Forgets every collider.
  void Clear();

  const std::vector<Collider2D*>& outsiders() const { return outsiders_; }
  // A collider in more cells than this is an outsider: four full rows or columns of the grid.
  int MaxCellsEach() const { return std::max(kMaxCellsEach, 4 * std::max(cols_, rows_)); }

  // Calls visit(c) once for each collider registered in a cell the ray o + d t, t in [0, maxT],
  // crosses (d unit), in the order the cells are crossed, while the cell's entry lies at or below
  // limit() (read again before each cell). Outsiders are not visited: the caller tests them.
  template <class Visit, class Limit>
  void Walk(double ox, double oy, double dx, double dy, double maxT, Visit&& visit, Limit&& limit) const;

  // A fresh mark for the colliders a cast has already tested.
  uint32_t NextStamp();

 private:
  struct Cell {
    std::vector<Collider2D*> items;
  };
  // The cells the box covers; false when it is an outsider (stray: outside the range).
  bool CellRange(const Box& b, int& x0, int& y0, int& x1, int& y1, bool& stray) const;
  void Place(Collider2D* c);
  void Unplace(Collider2D* c);
  void Rebuild();

  double x0_ = 0, y0_ = 0, cell_ = kMinCell;
  int cols_ = 0, rows_ = 0;
  std::vector<Cell> cells_;
  std::vector<Collider2D*> members_;    // every collider with a box, in no order
  std::vector<Collider2D*> outsiders_;  // members placed in no cell
  int strays_ = 0;                      // outsiders that are outside the range (not oversize)
  uint32_t stamp_ = 0;
};

template <class Visit, class Limit>
void CastGrid::Walk(double ox, double oy, double dx, double dy, double maxT, Visit&& visit, Limit&& limit) const {
  if (cols_ == 0 || rows_ == 0) return;
  const double X0 = x0_, Y0 = y0_, X1 = x0_ + cols_ * cell_, Y1 = y0_ + rows_ * cell_;
  double t0 = 0, t1 = maxT;
  if (!Box{X0, Y0, X1, Y1}.Clip(ox, oy, dx, dy, t0, t1)) return;
  const double px = ox + dx * t0, py = oy + dy * t0;
  int ix = std::clamp(static_cast<int>(std::floor((px - X0) / cell_)), 0, cols_ - 1);
  int iy = std::clamp(static_cast<int>(std::floor((py - Y0) / cell_)), 0, rows_ - 1);
  const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  constexpr double inf = std::numeric_limits<double>::infinity();
  double nextX = sx == 0 ? inf : (X0 + (ix + (sx > 0 ? 1 : 0)) * cell_ - ox) / dx;
  double nextY = sy == 0 ? inf : (Y0 + (iy + (sy > 0 ? 1 : 0)) * cell_ - oy) / dy;
  const double stepX = sx == 0 ? inf : cell_ / std::abs(dx), stepY = sy == 0 ? inf : cell_ / std::abs(dy);
  double enter = t0;
  for (;;) {
    if (enter > limit()) return;
    for (Collider2D* c : cells_[static_cast<size_t>(iy) * cols_ + ix].items) visit(c);
    if (nextX <= nextY) {
      if (nextX > t1) return;
      enter = nextX;
      nextX += stepX;
      ix += sx;
      if (ix < 0 || ix >= cols_) return;
    } else {
      if (nextY > t1) return;
      enter = nextY;
      nextY += stepY;
      iy += sy;
      if (iy < 0 || iy >= rows_) return;
    }
  }
}

}  // namespace eng
