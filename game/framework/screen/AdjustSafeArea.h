#pragma once
#include "engine/core/Component.h"

// Keeps its UI rectangle inside the screen's safe area (clear of notches and bars): when the safe area
// starts above the bottom edge or ends below the top, the rectangle spans the full width and the safe
// area's height; otherwise it is left as laid out.
class AdjustSafeArea : public eng::Component {
 public:
  void Apply();

 protected:
  void Awake() override { Apply(); }
};
