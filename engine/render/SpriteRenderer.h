#pragma once
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshBuilder.h"

namespace eng {

enum class SpriteShape { Quad, RoundedRect, Circle, Triangle };

// A procedural sprite centred on its object (plus offset): the shape, its size in world units, its
// colour and an optional lighter top edge.
class SpriteRenderer : public Drawable {
 public:
  SpriteShape shape = SpriteShape::Quad;
  Vec2 size{1, 1};         // world units before the object's scale; a circle's diameter is size.x
  Vec2 offset{0, 0};       // local centre
  float cornerRadius = 0;  // rounded rect and triangle corners
  // Rounded rect only: bottom-left, bottom-right, top-right, top-left; a negative entry takes
  // cornerRadius (a zombie's body rounds only its top corners).
  float cornerRadii[4] = {-1, -1, -1, -1};
  TriangleCorner corner = TriangleCorner::BottomLeft;
  Color color = Color::White();
  float topLighten = 0;    // 0.1: the top edge is 10 % closer to white than the bottom

  SpriteRenderer() = default;
  SpriteRenderer(SpriteShape s, Vec2 sz, Color c, float radius = 0) : shape(s), size(sz), cornerRadius(radius), color(c) {}

  void Draw(Renderer& renderer) override;
};

}  // namespace eng
