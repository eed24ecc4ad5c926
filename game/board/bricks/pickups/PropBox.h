#pragma once
#include <vector>

#include "game/board/BrickBase.h"

// A box: a brick that, when it dies, leaves a brick in its cell: its sub-entry, or else a bomb, a
// firecracker or an aircraft with the box's life.
class PropBox : public BrickBase {
 public:
  static const std::vector<BrickType> randomBrickTypeList;

  void OnDie() override;
  void ShowDieEffect(eng::Vec3 position, float scale) override;
  void BuildLook() override;
  void ApplyLook() override;
  // What the box leaves: a copy of its sub-entry, else a random kind of the list with its life.
  BrickData Replacement() const;

 private:
  static constexpr float kStrap = 0.16f;
};
