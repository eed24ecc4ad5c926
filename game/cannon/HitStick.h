#pragma once
#include "engine/core/Component.h"

// Marks a brick picked as an aircraft's target; goes away once that brick is done for.
class HitStick : public eng::Component {
 public:
  eng::Weak<eng::Component> brickBase;

 protected:
  void Update() override;
};
