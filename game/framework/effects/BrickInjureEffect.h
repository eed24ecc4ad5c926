#pragma once
#include "engine/core/Math.h"
#include "game/framework/BaseEffect.h"

namespace eng {
class ParticleSystem;
}

// The sparkle where a ball meets a brick: a few tiny light squares. Its unit is its scale (one cell).
class BrickInjureEffect : public BaseEffect {
 public:
  static constexpr int kSparks = 4;
  static constexpr float kLifetime = 0.35f;
  static constexpr float kRestartGap = 0.06f;  // a brick's sparkle restarts at most this often
  eng::ParticleSystem* particle = nullptr;
  eng::Color color = eng::Color::White();
  const void* owner = nullptr;  // what it sparkles on; played again, it starts over

  void Play() override;
  void Recycle() override;
};
