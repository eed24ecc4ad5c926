#pragma once
#include "game/board/bricks/pickups/LaserBase.h"

// A laser that fires along its column, then its row.
class CrossLaser : public LaserBase {
 public:
  void LaserInjure() override;
  void BuildLook() override { BuildEmitter(true, true); }
};
