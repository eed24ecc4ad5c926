#pragma once
#include <string>

#include "game/board/PlaceholderBrick.h"
#include "game/board/bricks/exploders/DeathMark.h"

// A magic block: a brick that falls into it dies with the block, and the block's sub-entry takes the
// cell, shown once the block's death has played. The block shows what it will become.
class MagicZombieBlock : public PlaceholderBrick {
 public:
  // The brick made from the sub-entry, hidden until the block's death has played.
  BrickBase* newZombie = nullptr;

  void InitInfo(const BrickData& info) override;
  void BrickEnter() override;
  void AfterDie() override;
  void BuildLook() override;
  void ApplyLook() override;
  // "magic_" + the sub-entry's kind name in lower case ("none" without one) + "_block".
  std::string SpriteName() const;

 private:
  DeathMark mark_;
  // The small brick of what the block becomes, with a face when that is a zombie.
  eng::SpriteRenderer* preview_ = nullptr;
  eng::SpriteRenderer* eyes_[2] = {nullptr, nullptr};
  eng::SpriteRenderer* pupils_[2] = {nullptr, nullptr};
};
