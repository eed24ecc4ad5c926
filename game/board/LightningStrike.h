#pragma once
#include <vector>

class BrickBase;
class BrickZone;
namespace eng {
class Transform;
}

// The strikes of lightning, the same for a thunder brick and a lightning ball: which bricks a bolt
// picks, the bolts drawn to them and the one point of damage each takes, which no colour stops.
class LightningStrike {
 public:
  static constexpr int kDamage = 1;

  // How many of count targets a strike hits: all of fewer than 4, otherwise 3 (with exactly 4) or 3
  // or 4 drawn from the game's random source.
  static int StrikeCount(int count);
  // Distinct attackable bricks of the board (lightning bricks left out), StrikeCount of them chosen
  // at random.
  static std::vector<BrickBase*> GetRandomAttackBricks(const BrickZone& zone);
  // A bolt from `from` to each target, then a strike on each. Targets are held weakly: one strike may
  // set off deaths that take other targets off the board.
  static void StrikeAll(eng::Transform* from, const std::vector<BrickBase*>& targets);
  // One point of damage with no ball. A brick already dead or no longer on its board is left alone.
  static void Strike(BrickBase* brick);
};
