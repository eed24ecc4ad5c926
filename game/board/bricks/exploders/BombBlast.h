#pragma once
#include "engine/core/Math.h"

class BrickBase;

// What a bomb and the bomb monster share: the 3 x 3 square around them dies, and they go off with the
// bomb's burst and sound.
class BombBlast {
 public:
  static void KillAround(BrickBase& bomb);
  static void ShowDieEffect(eng::Vec3 position, float scale);
};
