#pragma once
#include "game/board/bricks/exploders/ExploderBrick.h"
#include "game/board/bricks/zombies/ZombieBrick.h"

// A zombie carrying a bomb: a goal brick that, killed, kills the eight bricks around it (those that
// can be attacked; iron and pickups are spared). Bombs among them explode in turn.
class BombMonsterBrick : public ExploderBrick<ZombieBrick> {
 public:
  void BombOther() override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void BuildLook() override;

 protected:
  std::string GetSkinKey() const override { return "bombmonster"; }
};
