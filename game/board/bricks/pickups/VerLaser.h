#pragma once
#include "game/board/bricks/pickups/LaserBase.h"

// A laser that fires along its column.
class VerLaser : public LaserBase {
 public:
  void LaserInjure() override;
  void BuildLook() override { BuildEmitter(false, true); }
};
