#pragma once
#include "engine/core/Component.h"

class Character;
namespace eng {
class LineRenderer;
}

// Feeds the cannon's aiming line into a dotted line: dots of the current colour 0.15 apart, fading
// from full to 40 % along the path, a larger dot at every bounce.
class AimLine : public eng::Component {
 public:
  Character* character = nullptr;
  eng::LineRenderer* line = nullptr;

 protected:
  void Awake() override;
  void LateUpdate() override;
};
