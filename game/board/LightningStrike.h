#pragma once
#include <vector>

class BrickBase;
class BrickZone;

// The strikes of lightning: which bricks a bolt picks and the one point of damage it does, which no
// colour stops.
class LightningStrike {
 public:
  static constexpr int kDamage = 1;

  // Among the distinct attackable bricks of the board (lightning bricks left out): all of them when
  // there are fewer than 4, otherwise 3 (with exactly 4) or 3 or 4 of them, chosen at random.
  static std::vector<BrickBase*> GetRandomAttackBricks(const BrickZone& zone);
  // One point of damage with no ball. A brick already dead or no longer on its board is left alone.
  static void Strike(BrickBase* brick);
};
