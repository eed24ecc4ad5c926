/*
 * Collects the bricks in reach of an explosion first and kills them in a second step, so deaths
 * that change the board do not disturb the search.
 */
#include "game/board/bricks/exploders/ExploderTargets.h"

#include <algorithm>

#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"

namespace {

// The lookup can return the same big brick for several cells, hence the search through out before
// adding.
void AddAt(const BrickZone& zone, const BrickBase& self, int x, int y, std::vector<BrickBase*>& out) {
  BrickBase* b = zone.GetBrickWithHolderBrick(x, y);
  if (!b || b == &self || !b->CanBeAttack()) return;
  if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
}

}  // namespace

namespace ExploderTargets {

// For a brick at (0, 0) this asks for x and y from -1 to 1, so it relies on the lookup accepting
// cells off the board.
std::vector<BrickBase*> Square(const BrickZone& zone, const BrickBase& self) {
  std::vector<BrickBase*> out;
  for (int y = self.posY - 1; y <= self.posY + 1; ++y)
    for (int x = self.posX - 1; x <= self.posX + 1; ++x) AddAt(zone, self, x, y, out);
  return out;
}

std::vector<BrickBase*> Row(const BrickZone& zone, const BrickBase& self) {
  std::vector<BrickBase*> out;
  for (int x = 0; x < zone.horCellNum; ++x) AddAt(zone, self, x, self.posY, out);
  return out;
}

std::vector<BrickBase*> Column(const BrickZone& zone, const BrickBase& self) {
  std::vector<BrickBase*> out;
  for (int y = 0; y < zone.verCellNum; ++y) AddAt(zone, self, self.posX, y, out);
  return out;
}

// State is read just before each death, not once up front, because an OnDie can reach bricks later
// in the list.
void KillAll(const std::vector<BrickBase*>& bricks) {
  for (BrickBase* b : bricks)
    if (b->State() != EState::Die && !b->inPool) b->OnDie();
}

}  // namespace ExploderTargets
