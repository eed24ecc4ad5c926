#pragma once
#include <vector>

#include "game/board/bricks/zombies/ZombieBrick.h"

// A zombie hauling a treasure chest: killed, it leaves a random pickup or exploder of 1 life in its
// cell.
class TreasureMonster : public ZombieBrick {
 public:
  static const std::vector<BrickType> randomBrickTypeList;

  void OnDie() override;
  void BuildLook() override;

 protected:
  std::string GetSkinKey() const override { return "treasure"; }
};
