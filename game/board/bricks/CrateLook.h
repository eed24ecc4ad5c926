#pragma once
#include "game/board/BoardDeps.h"

// What the wooden crates (the prop box, the zombie box) share: plain wood when any ball breaks one,
// else the colour of the balls that do; a splintering burst with a monster's death sound.
class CrateLook {
 public:
  static eng::Color Tint(BrickColor color);
  static void ShowBurst(eng::Vec3 position, float scale);
};
