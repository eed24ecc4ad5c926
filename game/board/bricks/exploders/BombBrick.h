#pragma once
#include "game/board/bricks/exploders/ExploderBrick.h"

// A bomb: killed, it kills the eight bricks around it that can be attacked. Not needed to clear the
// board.
class BombBrick : public ExploderBrick<BrickBase> {
 public:
  void InitInfo(const BrickData& info) override;
  void BombOther() override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void BuildLook() override;
};
