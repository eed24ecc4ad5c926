/*
 * Differs from ZombieBrick only in the key its skin name starts with.
 */
#pragma once
#include "game/board/bricks/zombies/ZombieBrick.h"

// The plain zombie.
class NormalZombie : public ZombieBrick {
 public:
  std::string GetSkinKey() const override { return "normal"; }
};
