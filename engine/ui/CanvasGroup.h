#pragma once
#include "engine/core/Component.h"

namespace eng {

class GameObject;

// Fades a whole UI subtree: every graphic under this object is drawn with its alpha multiplied by
// the alphas of all groups above it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;

  CanvasGroup() = default;
  explicit CanvasGroup(float a) : alpha(a) {}

  // Product of the enabled groups on go and its ancestors.
  static float AlphaOf(const GameObject* go);
};

}  // namespace eng
