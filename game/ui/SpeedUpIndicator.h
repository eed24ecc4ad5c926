#pragma once
#include "engine/core/Component.h"

namespace eng {
class RectTransform;
}
class BallSpeedAccelerator;

// The HUD badge that tells the player a long volley has been sped up: it pops in when the balls
// speed up and goes when the accelerator hides it (1.5 s later).
class SpeedUpIndicator : public eng::Component {
 public:
  static constexpr float kPopTime = 0.25f;
  static constexpr float kPopFrom = 0.6f;

  BallSpeedAccelerator* accelerator = nullptr;
  eng::GameObject* speedUp = nullptr;  // the badge

  static SpeedUpIndicator* Create(eng::Transform* parent, BallSpeedAccelerator* accelerator);
  bool Shown() const;

 protected:
  void LateUpdate() override;
};
