#pragma once
#include "engine/core/Component.h"

namespace eng {
class RectTransform;
}
class BallSpeedAccelerator;
class ZerrowTransformEffect;

// The HUD badge that tells the player a long volley has been sped up: it comes in by its transform
// effect (UiEffectSequences::SpeedUpIn) at each speed-up and goes when the accelerator hides it
// (1.5 s later).
class SpeedUpIndicator : public eng::Component {
 public:
  BallSpeedAccelerator* accelerator = nullptr;
  eng::GameObject* speedUp = nullptr;  // the badge
  ZerrowTransformEffect* speedUpTransformEffect = nullptr;  // on the badge

  static SpeedUpIndicator* Create(eng::Transform* parent, BallSpeedAccelerator* accelerator);
  bool Shown() const;

 protected:
  void LateUpdate() override;

 private:
  int shownStep_ = 0;  // the speed-up step the badge came in for
};
