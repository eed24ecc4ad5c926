#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class BrickZone;

// Arrows above the board, one over each column in the row just above the grid, pointing down the
// way the rows come. A decoration: it changes nothing in play.
class RollArrowGenerator : public eng::Component {
 public:
  // Parent of the arrows (this object unless set).
  eng::Transform* container = nullptr;
  std::vector<eng::GameObject*> arrowItems;

  // Asked when a game starts: the game shows no arrows then.
  void TryCreateRollArrows() {}
  // One arrow per column of the board, made or reused, at the centre of the cell above the grid;
  // arrows left over from a wider board are hidden.
  void CreateRollArrows(const BrickZone& zone);

 protected:
  void Update() override;

 private:
  eng::GameObject* MakeArrow();
  // Where each shown arrow rests, and the cell size they were made for.
  std::vector<eng::Vec3> bases_;
  float cell_ = 0;
};
