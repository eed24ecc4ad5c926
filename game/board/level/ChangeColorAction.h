/*
 * Action record without data of its own: its type alone picks the colour-changing zombie's
 * template, and Clone keeps that type.
 */
#pragma once
#include "game/board/level/ZombieActionBaseInfo.h"

class ChangeColorAction : public ZombieActionBaseInfo {
 public:
  std::string PrefabAsset() const override { return "ChangeColorZombie"; }
  const char* TypeName() const override { return "ChangeColorAction"; }
  std::unique_ptr<ZombieActionBaseInfo> Clone() const override { return std::make_unique<ChangeColorAction>(*this); }
};
