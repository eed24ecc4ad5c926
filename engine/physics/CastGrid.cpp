/*
 * Files each collider's fat box in the cells it covers, or in the outsider list. The colliders
 * store their own indexes and cell range, which must change together with the vectors here. Boxes
 * outside the range count as strays; Prepare, run before a walk, rebuilds the grid when there are
 * any. Member pointers are not owned.
 */
#include "engine/physics/CastGrid.h"

#include "engine/physics/Collider2D.h"

namespace eng {

namespace {
constexpr double kHeadroom = 0.25;  // share of the extent a rebuilt range reaches past the boxes
}  // namespace

CastGrid::~CastGrid() { Clear(); }

void CastGrid::Clear() {
  for (Collider2D* c : members_) {
    c->gridMember_ = c->gridOutsider_ = -1;
    c->gridStray_ = false;
  }
  members_.clear();
  outsiders_.clear();
  cells_.clear();
  cols_ = rows_ = 0;
  strays_ = 0;
}

bool CastGrid::CellRange(const Box& b, int& x0, int& y0, int& x1, int& y1, bool& stray) const {
  // A little padding: a hit point exactly on a cell's edge must find the box from either side.
  const double pad = cell_ * 1e-4;
  const double X1 = x0_ + cols_ * cell_, Y1 = y0_ + rows_ * cell_;
  stray = !(b.loX - pad >= x0_ && b.loY - pad >= y0_ && b.hiX + pad <= X1 && b.hiY + pad <= Y1);
  // With no grid yet, every box is a stray, which makes the first Prepare build one.
  if (stray || cols_ == 0) {
    stray = true;
    return false;
  }
  x0 = std::clamp(static_cast<int>(std::floor((b.loX - pad - x0_) / cell_)), 0, cols_ - 1);
  y0 = std::clamp(static_cast<int>(std::floor((b.loY - pad - y0_) / cell_)), 0, rows_ - 1);
  x1 = std::clamp(static_cast<int>(std::floor((b.hiX + pad - x0_) / cell_)), 0, cols_ - 1);
  y1 = std::clamp(static_cast<int>(std::floor((b.hiY + pad - y0_) / cell_)), 0, rows_ - 1);
  // False with stray unset means oversize: on a 20 by 10 grid the limit is max(64, 4 * 20) = 80
  // cells.
  return static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1) <= MaxCellsEach();
}

void CastGrid::Place(Collider2D* c) {
  int x0, y0, x1, y1;
  bool stray;
  if (!CellRange(c->gridBox_, x0, y0, x1, y1, stray)) {
    c->gridOutsider_ = static_cast<int>(outsiders_.size());
    outsiders_.push_back(c);
    c->gridStray_ = stray;
    if (stray) ++strays_;
    return;
  }
  c->gridX0_ = x0;
  c->gridY0_ = y0;
  c->gridX1_ = x1;
  c->gridY1_ = y1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y) * cols_ + x].items.push_back(c);
}

void CastGrid::Unplace(Collider2D* c) {
  if (c->gridOutsider_ >= 0) {
    // The last outsider fills the gap. When c is itself the last, it is handed its own index
    // again, so -1 must be written afterwards.
    Collider2D* last = outsiders_.back();
    outsiders_[c->gridOutsider_] = last;
    last->gridOutsider_ = c->gridOutsider_;
    outsiders_.pop_back();
    c->gridOutsider_ = -1;
    if (c->gridStray_) --strays_;
    c->gridStray_ = false;
    return;
  }
  for (int y = c->gridY0_; y <= c->gridY1_; ++y)
    for (int x = c->gridX0_; x <= c->gridX1_; ++x) {
      auto& items = cells_[static_cast<size_t>(y) * cols_ + x].items;
      // The stored range must be the one Place used; the lookup relies on c being in each of these
      // cells.
      auto it = std::find(items.begin(), items.end(), c);
      *it = items.back();
      items.pop_back();
    }
}

void CastGrid::Update(Collider2D* c, const Box& fat) {
  if (c->gridMember_ < 0) {
    c->gridMember_ = static_cast<int>(members_.size());
    members_.push_back(c);
    c->gridBox_ = fat;
    Place(c);
    return;
  }
  c->gridBox_ = fat;
  if (c->gridOutsider_ < 0) {
    int x0, y0, x1, y1;
    bool stray;
    // Still in the same cells (a brick nudged within them): nothing to move.
    if (CellRange(fat, x0, y0, x1, y1, stray) && x0 == c->gridX0_ && y0 == c->gridY0_ && x1 == c->gridX1_ &&
        y1 == c->gridY1_)
      return;
  }
  // Unplace works from the stored indexes, not gridBox_, so the new box may already be set.
  Unplace(c);
  Place(c);
}

void CastGrid::Remove(Collider2D* c) {
  if (c->gridMember_ < 0) return;
  Unplace(c);
  Collider2D* last = members_.back();
  members_[c->gridMember_] = last;
  last->gridMember_ = c->gridMember_;
  members_.pop_back();
  c->gridMember_ = -1;
}

void CastGrid::Prepare() {
  if (strays_ > 0) Rebuild();
}

void CastGrid::Rebuild() {
  // The old range stays in the union, so a rebuild never shrinks it. Without a grid the first
  // member is the seed, so there must be one.
  Box u = cols_ > 0 ? Box{x0_, y0_, x0_ + cols_ * cell_, y0_ + rows_ * cell_} : members_.front()->gridBox_;
  for (Collider2D* c : members_) {
    const Box& b = c->gridBox_;
    u = {std::min(u.loX, b.loX), std::min(u.loY, b.loY), std::max(u.hiX, b.hiX), std::max(u.hiY, b.hiY)};
  }
  const double extent = std::max(u.hiX - u.loX, u.hiY - u.loY);
  // Boxes spanning 20 by 10 get a pad of 5.5, a range of 31 by 21 and, at cell size 0.25, a first
  // grid of 124 by 84.
  const double pad = extent * kHeadroom + 2 * kMinCell;
  u = {u.loX - pad, u.loY - pad, u.hiX + pad, u.hiY + pad};
  cell_ = std::max(kMinCell, std::max(u.hiX - u.loX, u.hiY - u.loY) / kMaxCellsPerAxis);
  x0_ = u.loX;
  y0_ = u.loY;
  cols_ = std::max(1, static_cast<int>(std::ceil((u.hiX - u.loX) / cell_)));
  rows_ = std::max(1, static_cast<int>(std::ceil((u.hiY - u.loY) / cell_)));
  cells_.assign(static_cast<size_t>(cols_) * rows_, Cell{});
  outsiders_.clear();
  strays_ = 0;
  for (Collider2D* c : members_) {
    // The cells were replaced wholesale, so the old filing is reset by hand, not through Unplace.
    c->gridOutsider_ = -1;
    c->gridStray_ = false;
    Place(c);
  }
}

uint32_t CastGrid::NextStamp() {
  // After wrap-around old marks could match new stamps, so members go back to 0 and counting
  // restarts at 1.
  if (++stamp_ == 0) {
    for (Collider2D* c : members_) c->castStamp_ = 0;
    stamp_ = 1;
  }
  return stamp_;
}

}  // namespace eng
