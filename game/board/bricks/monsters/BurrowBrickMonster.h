#pragma once
#include "game/board/bricks/zombies/ZombieBrick.h"

// A miner zombie that digs into the ground at one turn end and comes out at the next. In the ground
// nothing hurts it and its number is hidden; out of it any ball hurts it, whatever the colours.
class BurrowBrickMonster : public ZombieBrick {
 public:
  static constexpr float kDigTime = 0.4f;
  static constexpr float kOutIdleWeight = 0.8f;

  struct BurrowMemento : BrickBase::Memento {
    bool inGround = false;
  };

  bool inGround = false;

  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  bool CanBeAttack() override;
  using BrickBase::CanBeAttack;
  void OnBallsDown(AppEvent& evt) override;
  std::shared_ptr<Memento> CreateMemento() override;
  void ReturnMemento(const Memento& memento) override;
  void BuildLook() override;

 protected:
  void Awake() override;
  std::string GetSkinKey() const override { return "miners"; }

 private:
  // Shows the monster in or out of the ground: dug in, the body sinks into a mound of earth.
  void ShowGround(bool animate);
  eng::GameObject* mound_ = nullptr;
};
