#pragma once
#include "game/board/BrickBase.h"

// A gravestone that calls a zombie out of the ground in the upper rows 0.3 s after every step down,
// unless it has been broken in the meantime.
class SummonTombstone : public BrickBase {
 public:
  static constexpr float kSummonDelay = 0.3f;
  static constexpr int kMinSummonRow = 4;
  static constexpr int kMinSummonLife = 20;
  static constexpr int kMaxSummonLife = 29;

  void AfterMoveDown() override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void BuildLook() override;
  void ApplyLook() override;

 private:
  void Summon();
  eng::SpriteRenderer* band_ = nullptr;
};
