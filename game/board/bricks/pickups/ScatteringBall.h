#pragma once
#include "game/board/BrickBase.h"

// A scatter star: a ball that touches it leaves from its centre upwards, turned 3 to 45 degrees to
// a random side. It goes (without points) at the first turn end after its first use.
class ScatteringBall : public BrickBase {
 public:
  static constexpr float kMinAngle = 3.f;
  static constexpr float kMaxAngle = 45.f;

  BrickFactions Factions() const override { return BrickFactions::Consumables; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void OnDie() override;
  void PlayDieAnimation() override;
  void OnBallsDown(AppEvent& evt) override;
  void ReturnMemento(const Memento& memento) override;
  void DisableEvent() override { used_ = false; }
  void BuildLook() override;
  void ApplyLook() override {}
  bool Used() const { return used_; }
  // The direction a scattered ball leaves in: up, turned by a random angle to a random side.
  static eng::Vec2 ScatterDirection();

 private:
  bool used_ = false;
};
