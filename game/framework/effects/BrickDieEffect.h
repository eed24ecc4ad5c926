#pragma once
#include "engine/core/Math.h"
#include "game/framework/BaseEffect.h"

namespace eng {
class ParticleSystem;
class TextRenderer;
}  // namespace eng

// A brick's death: a burst of small squares of the brick's colour and the points of the kill
// floating up. Its unit is its scale (one cell), so the burst fits the board it is shown on.
class BrickDieEffect : public BaseEffect {
 public:
  static constexpr float kScoreTime = 0.6f;     // the points rise and fade out in this time
  static constexpr float kScoreRise = 1.2f;     // cells
  static constexpr float kShrinkStart = 0.3f;   // then shrink to half in kShrinkTime
  static constexpr float kShrinkTime = 0.2f;
  static constexpr float kLifetime = 0.8f;      // the last square has faded by then

  // How a template's squares fly, in cells (speeds per second).
  struct Style {
    float sizeMin = 0.12f, sizeMax = 0.22f;
    float speedMin = 3.0f, speedMax = 7.0f;
    float gravity = 12.0f;
    int accentCount = 0;  // extra squares of the accent colour (sparks, splinters)
    eng::Color accent = eng::Color::White();
  };

  eng::ParticleSystem* particle = nullptr;
  eng::TextRenderer* text = nullptr;
  Style style;

  // What the next Play shows: count squares (8 to 12) of color, and +score (none when score <= 0).
  void SetBurst(eng::Color color, int count, int score);
  void Play() override;
  int Score() const { return score_; }

 protected:
  void Update() override;

 private:
  eng::Color color_ = eng::Color::White();
  int count_ = 10;
  int score_ = 0;
  float age_ = 0;
};
