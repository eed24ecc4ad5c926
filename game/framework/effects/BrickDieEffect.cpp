/*
 * SetBurst stores the colour, count and points, Play emits the squares and resets the label from
 * them, and Update moves the label by the time since that Play. Values set after Play show only at
 * the next one.
 */
#include "game/framework/effects/BrickDieEffect.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextRenderer.h"

void BrickDieEffect::SetBurst(eng::Color color, int count, int score) {
  color_ = color;
  // A count of 3 becomes 8 and 20 becomes 12.
  count_ = std::clamp(count, 8, 12);
  score_ = score;
}

void BrickDieEffect::Play() {
  BaseEffect::Play();
  age_ = 0;
  const float unit = transform()->localScale().x;
  const eng::Vec2 at = transform()->position().xy();
  if (particle) {
    particle->sizeMin = unit * style.sizeMin;
    particle->sizeMax = unit * style.sizeMax;
    particle->speedMin = unit * style.speedMin;
    particle->speedMax = unit * style.speedMax;
    particle->gravity = unit * style.gravity;
    particle->Emit(count_, at, color_);
    if (style.accentCount > 0) particle->Emit(style.accentCount, at, style.accent);
  }
  if (text) {
    text->text.clear();
    if (score_ > 0) text->text.assign(1, '+').append(std::to_string(score_));
    // Update leaves the label faded, raised and shrunk, so a replay has to undo all three.
    text->color.a = 1;
    text->transform()->SetLocalPosition({0, 0, 0});
    text->transform()->SetLocalScale(1.f);
  }
}

void BrickDieEffect::Update() {
  age_ += eng::Time::deltaTime();
  if (text && !text->text.empty()) {
    // At age 0.3, p is 0.5: the label is at 0.75 of its rise, 0.9, with half its alpha.
    const float p = std::min(age_ / kScoreTime, 1.0f);
    const float rise = 1 - (1 - p) * (1 - p);  // out-quadratic
    text->transform()->SetLocalPosition({0, kScoreRise * rise, 0});
    text->color.a = 1 - p;
    const float s = std::clamp((age_ - kShrinkStart) / kShrinkTime, 0.0f, 1.0f);
    text->transform()->SetLocalScale(1 - 0.5f * s);
  }
  BaseEffect::Update();
}
