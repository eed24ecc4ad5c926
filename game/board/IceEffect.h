#pragma once
#include "engine/core/Component.h"

class BrickRender;

// The frost over a frozen brick: a pale ice sheet with a white corner highlight and a few crystals,
// drawn above the body and under the life number.
class IceEffect : public eng::Component {
 public:
  // Draws the frost on this object, sized for a brick of one cell.
  void Paint();
  bool painted = false;
};
