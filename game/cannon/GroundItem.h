/*
 * Stores a tile's cell and draw order, and takes its shade from parity: (0, 1) is dark, (1, 1)
 * light.
 */
#pragma once
#include "engine/core/Component.h"

// One checker tile of the ground.
class GroundItem : public eng::Component {
 public:
  int row = 0, column = 0;
  int sortingOrder = 0;
  bool dark = false;

  void Init(int r, int c, int order) {
    row = r;
    column = c;
    sortingOrder = order;
    dark = (r + c) % 2 == 1;
    transform()->SetLocalScale(1);
  }
};
