#pragma once
#include "game/board/BrickBase.h"
#include "game/board/bricks/exploders/DeathMark.h"

class LockBrick;

// A key: a brick that, when it dies, jumps to the first lock of its colour and opens it. The lock is
// claimed at the moment of death, so two keys of one colour never open the same lock; a key with no
// lock left to open just goes.
class KeyBrick : public BrickBase {
 public:
  static constexpr float kJumpPower = 1.f;
  static constexpr float kJumpTime = 1.f;
  static constexpr int kFlightOrder = 300;  // above every brick of the board

  LockBrick* lockBrick = nullptr;

  void InitInfo(const BrickData& info) override;
  void OnDie() override;
  void AfterDie() override;
  void Dispose() override;
  void BuildLook() override;
  void ApplyLook() override;

 private:
  void Land();
  DeathMark mark_;
  eng::SpriteRenderer* ringHole_ = nullptr;
};
