/*
 * Action record that picks the guard-bar zombie's template and holds the side the bar covers, the
 * bottom unless set; Clone keeps that side.
 */
#pragma once
#include "game/board/level/GuardBarType.h"
#include "game/board/level/ZombieActionBaseInfo.h"

class GuardBarActionInfo : public ZombieActionBaseInfo {
 public:
  std::string PrefabAsset() const override { return "GuardBarZombie"; }
  const char* TypeName() const override { return "GuardBarActionInfo"; }
  std::unique_ptr<ZombieActionBaseInfo> Clone() const override { return std::make_unique<GuardBarActionInfo>(*this); }

  GuardBarType type = GuardBarType::Bottom;
};
