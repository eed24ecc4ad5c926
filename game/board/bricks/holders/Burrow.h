#pragma once
#include "game/board/PlaceholderBrick.h"

// A hole: a brick that moves in shrinks away into it; asked to move on, it comes out one row lower,
// in its column or, when that cell is taken, in a random free column of that row, growing back.
class Burrow : public PlaceholderBrick {
 public:
  static constexpr float kShrinkTime = 0.3f;
  // The scale the brick inside had before it shrank.
  float inSideBrickScale = 1.0f;

  // Its sub-entry, if any, starts in it.
  bool StartsWithSubEntry() const override { return true; }
  void BrickEnter() override;
  void BrickExit() override;
  CellPos ExitCell(BrickZone& zone, CellPos target) override;
  void BuildLook() override;
};
