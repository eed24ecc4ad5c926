#pragma once
#include "engine/render/ParticleSystem.h"
#include "game/framework/BaseEffect.h"

// A box bursting open: splinters of its wood fly out and fall.
class BoxExplosionEffect : public BaseEffect {
 public:
  static constexpr const char* kName = "box_explosion";

  eng::ParticleSystem* particle = nullptr;

  static eng::GameObject* Make(eng::GameObject* parent);
  void Play() override;
};
