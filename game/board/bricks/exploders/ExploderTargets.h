#pragma once
#include <vector>

class BrickBase;
class BrickZone;

// The bricks an exploding brick reaches: each brick once (a big brick covers several cells), only
// those that can be attacked, never the exploding brick itself.
namespace ExploderTargets {
// The 3 x 3 square around the brick's cell.
std::vector<BrickBase*> Square(const BrickZone& zone, const BrickBase& self);
// Its row, left to right.
std::vector<BrickBase*> Row(const BrickZone& zone, const BrickBase& self);
// Its column, bottom to top.
std::vector<BrickBase*> Column(const BrickZone& zone, const BrickBase& self);
// Each brick still alive dies at once, whatever its life. A brick that died meanwhile (an earlier
// death in the list may have reached it) is left alone.
void KillAll(const std::vector<BrickBase*>& bricks);
}  // namespace ExploderTargets
