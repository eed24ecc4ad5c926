/*
 * Draws a string at the vertical middle of its rectangle, from the edge or centre that align
 * picks, with the font size following the resolved scale.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace eng {

void Text::DrawUI(Renderer& renderer, const Affine2& m, int layer, int order) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  RectTransform::Resolved r = rt->Resolve();
  float x = align == TextAlign::Left ? r.rect.x : align == TextAlign::Right ? r.rect.xMax() : r.rect.x + r.rect.width * 0.5f;
  TextRenderer::DrawString(renderer, layer, order, m, {x, r.rect.y + r.rect.height * 0.5f}, text, fontSize * r.scale,
                           bold, outline, align, DrawColor());
}

}  // namespace eng
