#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Cuts everything drawn under this object to its RectTransform's rectangle, and lets presses reach
// only what shows inside it: the viewport of a scrolling list.
class RectMask : public Component {
 public:
  // Whether canvasPoint lies inside every enabled mask above go (true when there is none).
  static bool Allows(const GameObject* go, Vec2 canvasPoint);
};

}  // namespace eng
