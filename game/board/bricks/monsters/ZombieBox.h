#pragma once
#include "game/board/BrickBase.h"

// A crate with a zombie inside: broken, it releases its sub-entry in its own cell (a colourless one
// takes a colour of the bricks on the board).
class ZombieBox : public BrickBase {
 public:
  void OnDie() override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void BuildLook() override;
  void ApplyLook() override;

 protected:
  eng::SpriteRenderer* frame_ = nullptr;
};
