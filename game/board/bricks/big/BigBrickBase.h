#pragma once
#include "game/board/BrickBase.h"

// A brick covering SizeX x SizeY cells, growing right and up from its anchor (bottom-left) cell.
class BigBrickBase : public BrickBase {
 public:
  void InitInfo(const BrickData& info) override;
  // Steps down only when every cell of the row below it is free; never jumps, never steps up.
  bool TryMoveToNextStep(BrickZone& brickZone, CellPos& position, bool isUp) override;

 protected:
  void InitColliderSize();
};
