#pragma once
#include "game/board/BrickBase.h"

// A gear: catches every ball that touches it, which lands a moment later where it is (it counts as
// home; the first of a volley decides where the cannon goes). Nothing damages it, it never moves,
// and a falling brick may jump over it. It turns slowly, faster for a moment when struck.
class GearBrick : public BrickBase {
 public:
  static constexpr float kLandDelay = 0.01f;
  static constexpr float kIdleTurn = 30.f;   // degrees a second
  static constexpr float kHitTurn = 120.f;   // degrees a struck gear turns on
  static constexpr float kHitTurnTime = 0.4f;

  BrickFactions Factions() const override { return BrickFactions::Obstacle; }
  bool CanJump() const override { return true; }
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void BuildLook() override;
  void ApplyLook() override;
  eng::Transform* Wheel() const { return wheel_; }

 protected:
  void Update() override;

 private:
  eng::Transform* wheel_ = nullptr;
  float boost_ = 0;  // degrees still to turn from the last hit
};
