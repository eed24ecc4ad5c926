#pragma once
#include "game/board/BrickBase.h"

// Steel: never damaged, never pushed, no number. It leaves only when something calls OnDie directly.
class IronBrick : public BrickBase {
 public:
  BrickFactions Factions() const override { return BrickFactions::Obstacle; }
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  void OnDie() override;
  void AfterDie() override;
  void ApplyLook() override;
  void BuildLook() override;
};
