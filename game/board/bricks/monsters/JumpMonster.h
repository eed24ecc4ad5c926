#pragma once
#include "game/board/bricks/zombies/ZombieBrick.h"

// A zombie on springs: after every step down it jumps two rows further (to another free cell of
// that row when its own column is taken; it stays when the row is full).
class JumpMonster : public ZombieBrick {
 public:
  void AfterMoveDown() override;
  void BuildLook() override;

 protected:
  std::string GetSkinKey() const override { return "jump"; }
};
