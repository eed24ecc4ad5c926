#pragma once
#include "game/board/BrickBase.h"

// A cross-shaped deflector: two crossing steel bars that balls bounce off. It never moves and takes
// no damage. A ball striking it turns the cross a quarter, which brings it back to the same shape,
// so what the player sees at rest is always what the balls meet.
class CrossRotationBrick : public BrickBase {
 public:
  static constexpr float kArmLength = 0.92f;  // of a cell
  static constexpr float kArmWidth = 0.26f;
  static constexpr float kTurnTime = 0.3f;

  BrickFactions Factions() const override { return BrickFactions::Prop; }
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void OnDie() override;
  void BuildLook() override;
  void ApplyLook() override;
  // The upright bar on the brick itself, the level bar on a child (both hit the brick).
  static void AddColliders(eng::GameObject* root);

 protected:
  void Awake() override;

 private:
  eng::Collider2D* arm_ = nullptr;
  eng::GameObject* cross_ = nullptr;
  std::vector<eng::SpriteRenderer*> bars_;
  float restAngle_ = 0;
};
