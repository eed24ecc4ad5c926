#pragma once
#include "engine/core/Math.h"
#include "game/board/level/BrickType.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

// A small zombie face standing for one goal kind: body colour and a kind mark (hat, bomb, shield,
// coin ...) so kinds differ by shape as well as by colour.
class GoalIcon {
 public:
  enum class Mark { None, Bomb, Shield, Coin, Ghost, Pick, Crown, Spring };
  struct Look {
    eng::Color body;
    Mark mark = Mark::None;
  };
  static Look LookOf(BrickType type);
  // Builds the face filling a square of `size` canvas units at the parent's centre.
  static eng::RectTransform* Build(eng::Transform* parent, BrickType type, float size);
};
