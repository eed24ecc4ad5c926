#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/board/level/BrickColor.h"
#include "game/board/level/BrickType.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

// A small zombie face standing for one goal kind: the colour of its bricks and a kind mark (hat,
// bomb, shield, coin ...) so kinds differ by shape as well as by colour. Bricks of several colours
// share the body in upright bands, one per colour.
class GoalIcon {
 public:
  enum class Mark { None, Bomb, Shield, Coin, Ghost, Pick, Crown, Spring };
  struct Look {
    eng::Color body;
    Mark mark = Mark::None;
  };
  static Look LookOf(BrickType type);
  // The body colours for bricks of these colours (Rainbow stands for all five, None for the
  // colourless grey); the kind's own colour when none is given.
  static std::vector<eng::Color> BodyColours(BrickType type, const std::vector<BrickColor>& colors);
  // Builds the face filling a square of `size` canvas units at the parent's centre.
  static eng::RectTransform* Build(eng::Transform* parent, BrickType type, float size,
                                   const std::vector<BrickColor>& colors = {});
};
