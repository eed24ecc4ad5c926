#pragma once
#include "game/board/bricks/big/BigBrickBase.h"

// The one concrete big brick (Big1).
class BigBrick1 : public BigBrickBase {
 public:
  void ApplyLook() override;
};
