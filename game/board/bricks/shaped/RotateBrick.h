#pragma once
#include "game/board/BrickBase.h"

// A round deflector: a steel wheel that balls bounce off. It never moves, takes no damage, and a
// falling brick may jump over it. Its spokes spin when a ball strikes it; the rim it deflects by is
// the same at every angle.
class RotateBrick : public BrickBase {
 public:
  static constexpr float kRadius = 0.42f;  // of a cell
  static constexpr float kSpinTime = 0.5f;

  BrickFactions Factions() const override { return BrickFactions::Prop; }
  bool CanJump() const override { return true; }
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void BuildLook() override;
  void ApplyLook() override;
  static void AddColliders(eng::GameObject* root);

 private:
  eng::GameObject* spokes_ = nullptr;
};
