#pragma once
#include "game/board/bricks/exploders/FirecrackerBrick.h"

// The firecracker that clears its row.
class HorFirecracker : public FirecrackerBrick {
 protected:
  bool FiresColumn() const override { return false; }
  bool FiresRow() const override { return true; }
};
