#pragma once
#include "game/board/bricks/pickups/LaserBase.h"

// A laser that fires along its row.
class HorLaser : public LaserBase {
 public:
  void LaserInjure() override;
  void BuildLook() override { BuildEmitter(true, false); }
};
