/*
 * Builds the shapes of a brick and styles its number. Each shape method adds a SpriteRenderer to
 * the given object and registers its colour through SetTint, so BrickRender knows the tint of
 * every shape made here. The returned pointer is what a caller needs to recolour the shape later,
 * as BrickBase::ApplyLook does.
 */
#include "game/board/BrickPainter.h"

#include "game/board/BrickRender.h"

eng::SpriteRenderer* BrickPainter::Body(BrickRender& render, eng::GameObject* on, eng::Color c, eng::Vec2 size) {
  auto* s = on->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, size, c, kCornerRadius);
  s->topLighten = kTopLighten;
  render.SetTint(s, c);
  return s;
}

eng::SpriteRenderer* BrickPainter::Quad(BrickRender& render, eng::GameObject* on, eng::Vec2 centre, eng::Vec2 size, eng::Color c) {
  auto* s = on->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Quad, size, c);
  s->offset = centre;
  render.SetTint(s, c);
  return s;
}

eng::SpriteRenderer* BrickPainter::Circle(BrickRender& render, eng::GameObject* on, eng::Vec2 centre, float d, eng::Color c) {
  auto* s = on->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{d, d}, c);
  s->offset = centre;
  render.SetTint(s, c);
  return s;
}

eng::SpriteRenderer* BrickPainter::Triangle(BrickRender& render, eng::GameObject* on, eng::TriangleCorner corner, eng::Color c) {
  auto* s = on->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Triangle, eng::Vec2{kBodySize, kBodySize}, c, kTriangleCornerRadius);
  s->corner = corner;
  s->topLighten = kTopLighten;
  render.SetTint(s, c);
  return s;
}

void BrickPainter::StyleNumber(eng::TextRenderer& text, float height) {
  text.height = height;
  text.bold = true;
  text.outline = true;
  text.color = Palette::Text;
}

// The position is local, so the number keeps its place as its parent moves or grows.
void BrickPainter::PlaceNumber(eng::TextRenderer* text, float height, eng::Vec2 at) {
  if (!text) return;
  StyleNumber(*text, height);
  text->transform()->SetLocalPosition(eng::Vec3{at, 0});
}

// The circles sit at the four sign combinations of offset. Their pointers are not returned, so a
// caller that must recolour them has to call Circle itself.
void BrickPainter::CornerCircles(BrickRender& render, eng::GameObject* on, float offset, float diameter, eng::Color c) {
  for (float x : {-offset, offset})
    for (float y : {-offset, offset}) Circle(render, on, {x, y}, diameter, c);
}

eng::Color BrickPainter::BrickTint(BrickColor color) {
  // Colours 1 to 5 map to palette entries 0 to 4. Value 0 becomes -1 and 6 becomes 5, and both
  // fall back to Colourless instead of reading outside the table.
  int i = static_cast<int>(color) - 1;
  if (i < 0 || i >= 5) return Palette::Colourless;
  return Palette::BrickColours[i];
}
