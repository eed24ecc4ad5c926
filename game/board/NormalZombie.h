/*
 * Supplies the skin key "normal" and takes everything else from ZombieBrick.
 */
#pragma once
#include "game/board/ZombieBrick.h"

// The plain zombie.
class NormalZombie : public ZombieBrick {
 public:
  std::string GetSkinKey() const override { return "normal"; }
};
