#pragma once
#include "game/board/BrickBase.h"

// A "+N" ball badge: a touch (a ball's or an effect's) collects it. It drops to the cannon's line and
// gives the cannon N more balls from the next shot, once a ball of the volley has come home.
class AddBall : public BrickBase {
 public:
  static constexpr float kCollectTime = 0.8f;

  BrickFactions Factions() const override { return BrickFactions::Consumables; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void OnDie() override;
  void PlayDieAnimation() override;
  void ChangeUI() override;
  void ReturnMemento(const Memento& memento) override;
  void DisableEvent() override;
  void BuildLook() override;
  void ApplyLook() override {}
  // Waiting at the bottom line for the volley's first ball to come home.
  bool Waiting() const { return waiting_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Collect();
  void StopWaiting();
  bool waiting_ = false;
};
