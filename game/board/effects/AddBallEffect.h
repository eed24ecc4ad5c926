#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/BaseEffect.h"

// Extra balls arriving: a ring that widens and fades, and a spray of white sparks.
class AddBallEffect : public BaseEffect {
 public:
  static constexpr float kTime = 0.6f;
  static constexpr const char* kName = "AddBallEffect";

  eng::ParticleSystem* particle = nullptr;
  eng::SpriteRenderer* ring = nullptr;

  static eng::GameObject* Make(eng::GameObject* parent);
  void Play() override;

 protected:
  void Update() override;

 private:
  float t_ = 0;
};
