#pragma once
#include "game/board/effects/ParticleBurstEffect.h"

// A box bursting open: splinters of its wood fly out and fall.
class BoxExplosionEffect : public ParticleBurstEffect {
 public:
  static constexpr const char* kName = "box_explosion";

  static eng::GameObject* Make(eng::GameObject* parent);
  void Play() override;
};
