#pragma once
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
class Transform;
}  // namespace eng

// The pointing hand of the hints, drawn from rounded shapes: a white hand with a dark edge, its index
// finger up (or down, for what lies below it). The element's pivot is the fingertip, so its anchored position is the point it shows.
// It takes no presses.
class GuideHand {
 public:
  static constexpr eng::Vec2 kSize{64, 96};
  static eng::RectTransform* Build(eng::Transform* parent, eng::Vec2 anchor, bool pointDown = false);
};
