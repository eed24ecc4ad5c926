/*
 * Turns a sprite's shape, size and colour into mesh geometry. The object's transform and the
 * camera's are combined into one matrix for the batch item, so the shapes themselves are laid out
 * in local units.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

void SpriteRenderer::Draw(Renderer& renderer) {
  if (color.a <= 0) return;
  Affine2 m = renderer.camera().WorldToScreenMatrix() * transform()->localToWorld();
  MeshBuilder& mb = renderer.BeginItem(sortingLayer, sortingOrder, m);
  Rect r{offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y};
  Fill fill{color, topLighten > 0 ? Color::Lerp(color, Color::White().WithAlpha(color.a), topLighten) : color, r.y,
            r.yMax()};
  switch (shape) {
    case SpriteShape::Quad: mb.Quad(r, fill); break;
    case SpriteShape::RoundedRect: {
      float radii[4];
      for (int k = 0; k < 4; ++k) radii[k] = cornerRadii[k] < 0 ? cornerRadius : cornerRadii[k];
      mb.RoundedRect(r, radii, fill);
      break;
    }
    // The circle gets the flat colour, so topLighten and size.y have no effect on it.
    case SpriteShape::Circle: mb.Circle(offset, size.x * 0.5f, color); break;
    case SpriteShape::Triangle: mb.RightTriangle(r, corner, cornerRadius, fill); break;
  }
}

}  // namespace eng
