#pragma once
#include "game/board/BrickBase.h"

// A cell object another brick can stand in (holes, conveyors, springs …). Never damaged; balls pass
// through it.
class PlaceholderBrick : public BrickBase {
 public:
  BrickBase* InSideBrick = nullptr;

  BrickFactions Factions() const override { return BrickFactions::Prop; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void Recycle() override;
  // Holders draw nothing of their own here.
  void BuildLook() override {}
  void ApplyLook() override {}
  // A brick has arrived in it / its brick is leaving.
  virtual void BrickEnter() {}
  virtual void BrickExit() {}
};
