/*
 * Action record that picks the miner zombie's template and carries its starting step; Clone copies
 * it whole behind a base pointer.
 */
#pragma once
#include "game/board/level/ZombieActionBaseInfo.h"

class BurrowActionInfo : public ZombieActionBaseInfo {
 public:
  std::string PrefabAsset() const override { return "MinersZombie"; }
  const char* TypeName() const override { return "BurrowActionInfo"; }
  std::unique_ptr<ZombieActionBaseInfo> Clone() const override { return std::make_unique<BurrowActionInfo>(*this); }

  int initState = 0;  // starting value of the miner's step counter
};
