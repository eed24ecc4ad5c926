#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/BoardDeps.h"

// The board's death feedback: a burst of small squares in the brick's colour and the points of the
// kill floating up.
class BrickDeathBurst : public eng::Component {
 public:
  static constexpr float kScoreTime = 0.6f;
  static constexpr float kScoreRise = 0.6f;

  // count: 8 to 12 squares. score <= 0 shows no number.
  void Play(eng::Vec3 position, float cellSize, eng::Color color, int count, int score);
  eng::ParticleSystem* particles = nullptr;
  int shown = 0;

 protected:
  void Awake() override;
};
