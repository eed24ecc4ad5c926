#pragma once
#include "game/board/bricks/exploders/FirecrackerBrick.h"

// The firecracker that clears its column and its row.
class CrossFirecracker : public FirecrackerBrick {
 protected:
  bool FiresColumn() const override { return true; }
  bool FiresRow() const override { return true; }
};
