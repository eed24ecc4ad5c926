#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/BaseEffect.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// A bomb's blast: a white flash swelling into an orange fireball within a faint halo, over about three cells,
// fading out. Shown as "BombDieEffect", smaller where a plane lands ("aircraft_explosion"), and in ice
// colours when an ice bomb bursts ("IceBrickDieEffect").
class ExplosionEffect : public BaseEffect {
 public:
  static constexpr float kTime = 0.45f;
  // reach: the blast's diameter at its widest, for a scale of 1; icy: the ice bomb's pale blue burst.
  static eng::GameObject* Build(eng::GameObject* parent, float reach, bool icy = false);
  void Play() override;
  // The look at t in [0, 1] of the blast.
  void Animate(float t);

 private:
  float reach_ = 3;
  eng::Color fireColor_, haloColor_;
  eng::SpriteRenderer* fire_ = nullptr;
  eng::SpriteRenderer* flash_ = nullptr;
  eng::SpriteRenderer* ring_ = nullptr;
};
