#pragma once
#include "game/board/BrickBase.h"

// A bag of bullets: a brick that, when it dies, lets ten temporary balls fly from its cell in random
// directions (they count for the turn end).
class BulletBag : public BrickBase {
 public:
  int bulletCount = 10;

  void AfterDie() override;
  void BuildLook() override;
  void ApplyLook() override;
  // A random point of the unit disc, normalised; a point too close to the centre to give a direction
  // is drawn again.
  static eng::Vec2 RandomDirection();

 private:
  eng::SpriteRenderer* tie_ = nullptr;
};
