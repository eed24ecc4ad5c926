#pragma once
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

// One frame of a drawn sprite: the shape a SpriteRenderer shows (the game has no art files).
struct SpriteLook {
  eng::SpriteShape shape = eng::SpriteShape::RoundedRect;
  eng::Vec2 size{1, 1};
  eng::Color color = eng::Color::White();
  float cornerRadius = 0;
  eng::Vec2 offset{0, 0};

  void ApplyTo(eng::SpriteRenderer& r) const {
    r.shape = shape;
    r.size = size;
    r.color = color;
    r.cornerRadius = cornerRadius;
    r.offset = offset;
  }
  static SpriteLook Of(const eng::SpriteRenderer& r) { return {r.shape, r.size, r.color, r.cornerRadius, r.offset}; }
};
