#pragma once
#include "game/board/bricks/monsters/ZombieBox.h"

// A gravestone with a zombie underneath: broken, it releases its sub-entry like a zombie box.
class Tombstone : public ZombieBox {
 public:
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void BuildLook() override;
  void ApplyLook() override;

 private:
  eng::SpriteRenderer* band_ = nullptr;
};
