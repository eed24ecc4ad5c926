/*
 * Holds what is to be drawn as public fields with defaults, drawing nothing itself. Sprites, texts
 * and particle systems share the layer and order fields of their common base, and callers write
 * the fields directly.
 */
#pragma once
// Stand-in for the engine's render components (same names and shapes); removed at the merge.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Drawable : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
};
enum class SpriteShape { Quad, RoundedRect, Circle, Triangle };
enum class TriangleCorner { BottomLeft, BottomRight, TopLeft, TopRight };
class SpriteRenderer : public Drawable {
 public:
  SpriteShape shape = SpriteShape::Quad;
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  float cornerRadius = 0;
  TriangleCorner corner = TriangleCorner::BottomLeft;
  Color color = Color::White();
  float topLighten = 0;
  SpriteRenderer() = default;
  // Offset, corner and topLighten keep their defaults, so a triangle built this way has its corner
  // at BottomLeft until that is set.
  SpriteRenderer(SpriteShape s, Vec2 sz, Color c, float radius = 0) : shape(s), size(sz), cornerRadius(radius), color(c) {}
};
enum class TextAlign { Left, Center, Right };
class TextRenderer : public Drawable {
 public:
  std::string text;
  float height = 0.3f;
  Color color = Color::White();
  bool bold = false;
  bool outline = false;
  TextAlign align = TextAlign::Center;
  Vec2 offset{0, 0};
};
class ParticleSystem : public Drawable {
 public:
  float speedMin = 1.5f, speedMax = 3.5f;
  float lifetimeMin = 0.4f, lifetimeMax = 0.7f;
  float sizeMin = 0.06f, sizeMax = 0.12f;
  float gravity = 9.0f;
  int emitted = 0;
  // Only a running total is kept: Emit(5) then Emit(3) leaves 8. Position and colour are ignored.
  void Emit(int count, Vec2, Color) { emitted += count; }
};
}  // namespace eng
