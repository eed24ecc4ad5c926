/*
 * Draws the border first as a larger rounded rectangle, then the fill over it, with border width
 * and corner radius following the resolved scale.
 */
#include "engine/ui/Image.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Image::DrawUI(Renderer& renderer, const Affine2& m, int layer, int order) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  RectTransform::Resolved r = rt->Resolve();
  Color c = DrawColor();
  float radius = cornerRadius * r.scale;
  MeshBuilder& mb = renderer.BeginItem(layer, order, m);
  if (borderWidth > 0 && borderColor.a > 0) {
    float b = borderWidth * r.scale;
    Rect outer{r.rect.x - b, r.rect.y - b, r.rect.width + 2 * b, r.rect.height + 2 * b};
    Color bc = Shade(borderColor);
    // Adding the border width to the radius keeps both curves concentric; a square fill keeps a
    // square border.
    mb.RoundedRect(outer, radius > 0 ? radius + b : 0, Fill::Flat(bc));
  }
  if (c.a <= 0) return;
  Color top = topLighten > 0 ? Color::Lerp(c, Color::White().WithAlpha(c.a), topLighten) : c;
  mb.RoundedRect(r.rect, radius, Fill{c, top, r.rect.y, r.rect.yMax()});
}

}  // namespace eng
