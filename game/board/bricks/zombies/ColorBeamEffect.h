#pragma once
#include "engine/core/Math.h"
#include "game/board/level/BrickColor.h"
#include "game/framework/BaseEffect.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// A column of light in one brick colour rising through a zombie that has just taken that colour
// ("beam_red", "beam_green", ...).
class ColorBeamEffect : public BaseEffect {
 public:
  static constexpr float kTime = 0.45f;
  // The effect's name for a colour: "beam_" and the colour in lower case.
  static std::string Name(BrickColor color);
  static eng::GameObject* Make(eng::GameObject* parent, BrickColor color);
  void Play() override;
  void Animate(float t);

 private:
  eng::Color color_;
  eng::SpriteRenderer* beam_ = nullptr;
  eng::SpriteRenderer* core_ = nullptr;
};
