#pragma once
#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Finds the UI element under a screen point: the topmost raycast-target graphic of the topmost
// canvas. World input code asks IsPointerOverUI() so that a press on a button does not also act on
// the world below.
class UIRaycast {
 public:
  static GameObject* Raycast(Vec2 screenPixels);
  static bool IsPointerOverUI();
};

inline bool IsPointerOverUI() { return UIRaycast::IsPointerOverUI(); }

}  // namespace eng
