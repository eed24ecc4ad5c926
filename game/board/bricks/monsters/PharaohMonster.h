#pragma once
#include "game/board/bricks/zombies/ZombieBrick.h"

// A zombie king that, after every step down, raises a colourless zombie of half its starting life
// (at least 1) in a free cell of the 3 x 3 square around it.
class PharaohMonster : public ZombieBrick {
 public:
  int maxLife = 0;

  // Half the pharaoh's starting life, a half going to the even neighbour (7.5 gives 8, 6.5 gives 6),
  // and never below 1: a zombie of no life could never be hit and would hold the level forever.
  static int SummonLife(int pharaohLife);

  void InitInfo(const BrickData& info) override;
  void AfterMoveDown() override;
  void BuildLook() override;

 protected:
  std::string GetSkinKey() const override { return "pharaoh"; }
};
