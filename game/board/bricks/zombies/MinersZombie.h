#pragma once
#include <array>

#include "game/board/bricks/zombies/ZombieBrick.h"

// A zombie in a miner's helmet that dives underground every other step: counting its steps from the
// entry's starting value, it is under after an odd count and up after an even one. Under the ground
// it has no collider, takes no damage and takes on no state (ice, sleep); it still walks down.
class MinersZombie : public ZombieBrick {
 public:
  static constexpr float kDiveTime = 0.5f;
  static constexpr float kSurfaceTime = 0.4f;
  // Under the ground the body is squeezed to this part of its height, its top at kUnderTop (cells
  // from the centre; the body's own top is at kBodyTop), just over the mound.
  static constexpr float kPeek = 0.4f;
  static constexpr float kBodyTop = 0.46f;
  static constexpr float kUnderTop = -0.02f;

  struct MinerMemento : Memento {
    int moveStep = 0;
  };

  int moveStep = 0;
  bool isSubmerge = false;

  void InitInfo(const BrickData& info) override;
  void AfterMoveDown() override;
  bool CanBeAttack() override;
  using ZombieBrick::CanBeAttack;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void AppendStateAction(std::unique_ptr<BrickStateAction> action) override;
  std::shared_ptr<Memento> CreateMemento() override;
  void ReturnMemento(const Memento& memento) override;

 protected:
  std::string GetSkinKey() const override { return "miners"; }
  void BuildSkinLayer() override;
  void BuildLook() override;

 private:
  // Odd count: dive; even: surface. `animate` false puts it there at once (a new or restored miner).
  void Check(bool animate);
  void Dive(bool animate);
  void Surface(bool animate);
  // The body sunk into its mound, which shows as it opens: 0 up, 1 under.
  void SetSink(float k);
  void ShowMound(float alpha);
  void KillOwnTweens();

  eng::GameObject* mound_ = nullptr;
  std::array<eng::SpriteRenderer*, 4> moundShapes_{};
  float sink_ = 0;
};
