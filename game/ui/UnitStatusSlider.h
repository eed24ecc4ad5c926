#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

// A life bar in the world: a background, the fill shrinking towards its left end as the value falls,
// a trailing fill that follows over 1.5 s (so a loss shows as a fading stretch), and the number.
class UnitStatusSlider : public eng::Component {
 public:
  static constexpr float kTrailTime = 1.5f;
  static constexpr float kHideTime = 0.9f;

  eng::TextRenderer* hpText = nullptr;
  eng::SpriteRenderer* bgSpriteRenderer = nullptr;
  eng::SpriteRenderer* spriteRenderer = nullptr;  // the fill
  eng::SpriteRenderer* deepRenderer = nullptr;    // the trailing fill, optional
  eng::Vec2 originSize{};
  // Values are doubles: a life up to the largest int shows exactly.
  double currentValue = 0, maxValue = 0;
  bool isEnable = false;

  void Setup(double current, double max);
  void UpdateSliderValue(double target);
  void Reduce(double value) { UpdateSliderValue(currentValue - value); }
  void Add(double value) { UpdateSliderValue(currentValue + value); }
  // Recolours the fill (the bar has no sprites of its own).
  void SetFillRendererSprite(eng::Color fill);
  void Hide();
  // The trailing fill's value now (it lags behind the value for kTrailTime after a change).
  double TrailValue() const { return trailValue_; }

 protected:
  void Awake() override;

 private:
  // Places a fill showing `value`: its width follows value / max and its left end stays put.
  void PlaceFill(eng::SpriteRenderer* fill, double value) const;
  void SetAlpha(float a);
  double trailValue_ = 0;
  float alpha_ = 1;
};
