#pragma once
#include "game/board/PlaceholderBrick.h"

// A sink: a brick that falls in is hidden (balls cannot reach it) until it moves on and shows again.
class Sink : public PlaceholderBrick {
 public:
  // Its sub-entry, if any, starts in it.
  bool StartsWithSubEntry() const override { return true; }
  void BrickEnter() override;
  void BrickExit() override;
  // A brick dying in the sink dies in view.
  void BrickLeft(BrickBase* brick) override;
  void BuildLook() override;
};
