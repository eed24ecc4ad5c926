#pragma once
#include "game/board/BrickBase.h"

// A rotating cannon: its barrel turns round and round; a ball touching it leaves from the barrel's
// mouth along the barrel. Used once or more in a turn, it goes at the turn end. Nothing damages it;
// it steps down with the board.
class RotatingCannon : public BrickBase {
 public:
  static constexpr float kTurnSpeed = 90.f;     // degrees a second, anticlockwise
  static constexpr float kPortDistance = 0.3f;  // of a cell from the centre, along the barrel

  // The barrel (its up axis is the aim) and its mouth, where balls leave.
  eng::Transform* cannonTransform = nullptr;
  eng::Transform* port = nullptr;
  bool isUsed = false;

  BrickFactions Factions() const override { return BrickFactions::Consumables; }
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void OnBallsDown(AppEvent& evt) override;
  void OnDie() override;
  void ReturnMemento(const Memento& memento) override;
  void BuildLook() override;
  void ApplyLook() override;
  // The way a ball leaves now.
  eng::Vec2 Aim() const;

 protected:
  void Update() override;
};
