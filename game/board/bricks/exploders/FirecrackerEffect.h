#pragma once
#include <vector>

#include "game/framework/BaseEffect.h"

namespace eng {
class SpriteRenderer;
}

// A firecracker going off ("FirecrackerDieEffect"): sparks thrown out in a star from its cell,
// shrinking and fading as they go.
class FirecrackerEffect : public BaseEffect {
 public:
  static constexpr float kTime = 0.4f;
  static constexpr int kSparks = 8;
  static eng::GameObject* Build(eng::GameObject* parent);
  void Play() override;
  void Animate(float t);

 private:
  std::vector<eng::SpriteRenderer*> sparks_;
};
