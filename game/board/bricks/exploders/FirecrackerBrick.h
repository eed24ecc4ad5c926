#pragma once
#include <vector>

#include "game/board/bricks/exploders/ExploderBrick.h"
#include "game/board/bricks/exploders/SpecialBombAni.h"

// A firecracker: killed, it fires arrows along its lines and every brick on them that can be
// attacked dies. The kinds differ in their lines: the row, the column, or both.
class FirecrackerBrick : public ExploderBrick<BrickBase> {
 public:
  using ArrowDirector = SpecialBombAni::ArrowDirector;

  void OnDie() override;
  void BombOther() override;
  void BuildLook() override;

 protected:
  virtual bool FiresColumn() const = 0;
  virtual bool FiresRow() const = 0;
  std::vector<ArrowDirector> Arrows() const;
};
