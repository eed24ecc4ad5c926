#pragma once
#include "engine/render/ParticleSystem.h"
#include "game/framework/BaseEffect.h"

// A summon: wisps of purple and green rise from the ground of the cell where something is called up.
class SummonEffect : public BaseEffect {
 public:
  static constexpr const char* kName = "summon_effect";

  eng::ParticleSystem* particle = nullptr;

  static eng::GameObject* Make(eng::GameObject* parent);
  void Play() override;
};
