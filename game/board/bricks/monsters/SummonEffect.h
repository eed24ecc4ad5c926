#pragma once
#include "game/board/effects/ParticleBurstEffect.h"

// A summon: wisps of purple and green rise from the ground of the cell where something is called up.
class SummonEffect : public ParticleBurstEffect {
 public:
  static constexpr const char* kName = "summon_effect";

  static eng::GameObject* Make(eng::GameObject* parent);
  void Play() override;
};
