#pragma once
#include "game/board/BrickBase.h"

// A plain wooden block: the base brick with wood grain.
class WoodBrick : public BrickBase {
 public:
  void ApplyLook() override;
  void BuildLook() override;
};
