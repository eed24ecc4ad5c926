#pragma once
#include "engine/core/Math.h"
#include "game/board/BoardDeps.h"

class BrickRender;

// Shapes of the brick look, in cell units (the brick object is scaled to one cell). Every shape is
// registered with the brick's render, which tints it (hit flash, fade-in).
class BrickPainter {
 public:
  static constexpr float kInset = 0.04f;        // each side
  static constexpr float kCornerRadius = 0.18f;
  static constexpr float kTopLighten = 0.1f;
  static constexpr float kBodySize = 1.0f - 2 * kInset;
  static constexpr float kNumberHeight = 0.42f;
  // The sharp corners of a right triangle lose much more to a rounding than a square's: a smaller
  // radius gives the same look.
  static constexpr float kTriangleCornerRadius = 0.07f;

  static eng::SpriteRenderer* Body(BrickRender& render, eng::GameObject* on, eng::Color c, eng::Vec2 size = {kBodySize, kBodySize});
  static eng::SpriteRenderer* Quad(BrickRender& render, eng::GameObject* on, eng::Vec2 centre, eng::Vec2 size, eng::Color c);
  static eng::SpriteRenderer* Circle(BrickRender& render, eng::GameObject* on, eng::Vec2 centre, float diameter, eng::Color c);
  static eng::SpriteRenderer* Triangle(BrickRender& render, eng::GameObject* on, eng::TriangleCorner corner, eng::Color c);
  static void StyleNumber(eng::TextRenderer& text, float height = kNumberHeight);
  // Styles a kind's life number at that height and moves it to `at` in the cell, out of the way of
  // its picture; nothing for a brick without a number.
  static void PlaceNumber(eng::TextRenderer* text, float height, eng::Vec2 at);
  // Four circles, one towards each corner, `offset` from the centre on both axes (the rivets of iron).
  static void CornerCircles(BrickRender& render, eng::GameObject* on, float offset, float diameter, eng::Color c);
  // Display colour of a brick colour; a colourless brick is warm grey.
  static eng::Color BrickTint(BrickColor color);
};
