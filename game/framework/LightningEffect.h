#pragma once
#include <functional>

#include "engine/core/Transform.h"
#include "game/framework/BaseEffect.h"

// A bolt stretched from one point to another: rotated by angle, scaled to the distance.
class LightningEffect : public BaseEffect {
 public:
  eng::Transform* light = nullptr;
  eng::Transform* lightContainer = nullptr;
  eng::Transform* lightEffect = nullptr;
  std::function<void(LightningEffect&)> playLight;  // starts the bolt's particles

  void ShowLightningEffect(float angle, float distance);
};
