#pragma once
#include "engine/core/Component.h"

// Marks a brick as a plane's target, so no other plane picks it. It goes as soon as the brick is
// dead or has no life left (and the plane takes it off on arrival).
class HitStick : public eng::Component {
 protected:
  void Update() override;
};
