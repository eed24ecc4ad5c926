#pragma once
#include "game/board/BrickBase.h"

// A nailed-down block: damaged like any brick, but never moves.
class NailBrick : public BrickBase {
 public:
  bool CanMoveDown() override { return false; }
  void ApplyLook() override;
  void BuildLook() override;
};
