#pragma once
#include "game/board/BrickBase.h"
#include "game/board/bricks/exploders/DeathMark.h"

// An ice bomb: when it dies it freezes the bricks around it for two turn ends (they do not move
// down). Other ice bombs, big bricks and bricks that cannot be attacked are left alone.
class IceBombBrick : public BrickBase {
 public:
  static constexpr int kFreezeTurns = 2;

  void OnDie() override;
  void AfterDie() override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void BuildLook() override;
  void Freeze();

 private:
  DeathMark deathMark_;
};
