/*
 * Draws a value as its share of a maximum by resizing and shifting two fills, the trailing one
 * driven by a tween. Setup must come first: it sets the maximum, restores full alpha and enables
 * updates, which Hide turns off again. The trail and the fade-out share this object as tween
 * target, so each new start can kill what still runs.
 */
#include "game/ui/UnitStatusSlider.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

void UnitStatusSlider::Awake() {
  if (spriteRenderer) originSize = spriteRenderer->size;
}

void UnitStatusSlider::Setup(double current, double max) {
  if (eng::TweenManager* tm = eng::TweenManager::Find()) tm->Kill(this, false);
  maxValue = max;
  // Stored before the update below, which then finds no change and places the trail without a
  // tween.
  currentValue = std::clamp(current, 0.0, std::max(0.0, max));
  trailValue_ = currentValue;
  isEnable = true;
  SetAlpha(1);
  // Background, then the trailing fill, then the fill on top.
  const int base = bgSpriteRenderer ? bgSpriteRenderer->sortingOrder : 0;
  if (deepRenderer) deepRenderer->sortingOrder = base + 1;
  if (spriteRenderer) spriteRenderer->sortingOrder = deepRenderer ? base + 2 : base + 1;
  UpdateSliderValue(currentValue);
}

void UnitStatusSlider::PlaceFill(eng::SpriteRenderer* fill, double value) const {
  if (!fill) return;
  const double share = maxValue > 0 ? std::clamp(value / maxValue, 0.0, 1.0) : 0.0;
  fill->size = {static_cast<float>(originSize.x * share), originSize.y};
  // Shifting by half the lost width holds the left end: at a quarter of a 0.8 wide bar the fill is
  // 0.2 wide at offset -0.3, so it still begins at -0.4.
  fill->offset.x = share >= 1.0 ? 0.f : static_cast<float>(-0.5 * originSize.x * (1.0 - share));
  fill->SetEnabled(share > 0);
}

void UnitStatusSlider::UpdateSliderValue(double target) {
  if (!isEnable) return;
  const double last = currentValue;
  currentValue = std::clamp(target, 0.0, std::max(0.0, maxValue));
  if (hpText) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", currentValue);
    hpText->text = buf;
  }
  PlaceFill(spriteRenderer, currentValue);
  if (!deepRenderer) return;
  if (eng::TweenManager* tm = eng::TweenManager::Find()) tm->Kill(this, false);
  // A change during a running trail restarts it from the value just before that change: after 100
  // to 60, a drop to 40 starts at 60.
  trailValue_ = last;
  PlaceFill(deepRenderer, last);
  if (last == currentValue) return;
  const double to = currentValue;
  eng::DOValue(0, 1, kTrailTime, [this, last, to](float t) {
    trailValue_ = last + (to - last) * t;
    PlaceFill(deepRenderer, trailValue_);
  })
      .SetEase(eng::Ease::OutQuad)
      .SetTarget(this);
}

void UnitStatusSlider::SetFillRendererSprite(eng::Color fill) {
  if (spriteRenderer) spriteRenderer->color = fill.WithAlpha(spriteRenderer->color.a);
}

void UnitStatusSlider::SetAlpha(float a) {
  alpha_ = a;
  for (eng::SpriteRenderer* s : {bgSpriteRenderer, spriteRenderer, deepRenderer})
    if (s) s->color = s->color.WithAlpha(a);
  if (hpText) hpText->color = hpText->color.WithAlpha(a);
}

void UnitStatusSlider::Hide() {
  if (eng::TweenManager* tm = eng::TweenManager::Find()) tm->Kill(this, false);
  isEnable = false;
  eng::DOValue(alpha_, 0, kHideTime, [this](float a) { SetAlpha(a); }).SetEase(eng::Ease::Linear).SetTarget(this);
}
