#pragma once
#include "game/board/BrickBase.h"

// A healer: after each step down it gives up to three goal bricks around it ten more life.
class CureBrick : public BrickBase {
 public:
  static constexpr int kMaxPatients = 3;
  static constexpr int kBlood = 10;
  static constexpr float kGlowTime = 0.6f;

  void InitInfo(const BrickData& info) override;
  void AfterMoveDown() override;
  void BuildLook() override;
  void ApplyLook() override;

 protected:
  void Update() override;

 private:
  eng::SpriteRenderer* glow_ = nullptr;
  float glowLeft_ = 0;
};
