/*
 * Draws strings as textured quads. A height in local units becomes a whole pixel size, the
 * renderer supplies a texture for the string at that size, and the result is scaled back so the
 * rounding does not change the text's height.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// The outline is 7 % of the pixel size but at least one pixel: 20 px gives 1 (from 1.4), 40 px
// gives 3 (from 2.8).
TextKey KeyFor(const std::string& text, float exactPx, bool bold, bool outline) {
  int px = std::clamp(static_cast<int>(std::lround(exactPx)), 4, 400);
  return {text, px, bold, outline ? std::max(1, static_cast<int>(std::lround(px * 0.07f))) : 0};
}
}  // namespace

float TextRenderer::MeasureWidth(Renderer& renderer, const std::string& text, float height, bool bold, bool outline) {
  if (text.empty() || height <= 0) return 0;
  float ppu = renderer.camera().PixelsPerUnit();
  TextKey key = KeyFor(text, height * ppu, bold, outline);
  TextureRef tex = renderer.GetText(key);
  // At height 0.5 and 45 pixels per unit, 22.5 px is rendered at 23, so a 46-pixel texture
  // measures 45 pixels, or 1 unit.
  return tex.width * (height * ppu / key.pixelSize) / ppu;
}

float TextRenderer::DrawString(Renderer& renderer, int layer, int order, const Affine2& toScreen, Vec2 at,
                               const std::string& text, float height, bool bold, bool outline, TextAlign align,
                               Color color) {
  if (text.empty() || height <= 0 || color.a <= 0) return 0;
  // The root of the determinant averages uneven scales: 100 by 25 gives 50. Taking fabs keeps
  // mirrored transforms valid.
  float scale = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
  float exactPx = height * scale;
  TextKey key = KeyFor(text, exactPx, bold, outline);
  const int px = key.pixelSize;
  TextureRef tex = renderer.GetText(key);
  if (tex.width <= 0 || tex.height <= 0) return 0;
  // Local units per texture pixel, correcting the rounding of the font size.
  float k = (exactPx / px) / scale;
  float w = tex.width * k, h = tex.height * k;
  float x = at.x;
  if (align == TextAlign::Center) x -= w * 0.5f;
  else if (align == TextAlign::Right) x -= w;
  MeshBuilder& mb = renderer.BeginItem(layer, order, toScreen, tex);
  mb.TexturedQuad({x, at.y - h * 0.5f, w, h}, color, tex);
  return w;
}

void TextRenderer::Draw(Renderer& renderer) {
  Affine2 m = renderer.camera().WorldToScreenMatrix() * transform()->localToWorld();
  DrawString(renderer, sortingLayer, sortingOrder, m, offset, text, height, bold, outline, align, color);
}

}  // namespace eng
