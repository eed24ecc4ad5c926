/*
 * Builds the frost from sprite renderers that all sit on the component's own object, placed by
 * offset and put in the brick sorting layer. They therefore move, sort and vanish together with
 * that object.
 */
#include "game/board/IceEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {

SpriteRenderer* Shape(GameObject* on, SpriteShape shape, Vec2 centre, Vec2 size, Color c, float radius = 0) {
  auto* s = on->AddComponent<SpriteRenderer>(shape, size, c, radius);
  s->offset = centre;
  s->sortingLayer = BrickRender::kBrickSortingLayer;
  return s;
}

}  // namespace

void IceEffect::Paint() {
  // A second call would add every renderer again on top of the first set.
  if (painted) return;
  painted = true;
  GameObject* go = gameObject();
  constexpr float kSize = BrickPainter::kBodySize;
  Shape(go, SpriteShape::RoundedRect, {0, 0}, {kSize, kSize}, Palette::Ice, BrickPainter::kCornerRadius);
  // Centred up and to the left, with its corner set to TopLeft to match the sheet's corner.
  auto* corner = Shape(go, SpriteShape::Triangle, {-0.27f, 0.27f}, {0.28f, 0.28f}, Palette::IceHighlight, 0.05f);
  corner->corner = TriangleCorner::TopLeft;
  for (Vec2 p : {Vec2{0.3f, -0.3f}, Vec2{0.22f, 0.3f}, Vec2{-0.3f, -0.22f}})
    Shape(go, SpriteShape::Circle, p, {0.07f, 0.07f}, Palette::IceHighlight);
}
