#pragma once
#include "game/board/bricks/shaped/IronBrick.h"

// A riveted steel box: iron that bounces every ball and, when something removes it, simply goes
// (no shake, no burst).
class IronBoxBrick : public IronBrick {
 public:
  void InitInfo(const BrickData& info) override;
  void PlayDieAnimation() override;
  void AfterDie() override;
  void BuildLook() override;
  void ApplyLook() override;

 private:
  eng::SpriteRenderer* panel_ = nullptr;
};
