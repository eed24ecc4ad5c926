#pragma once
#include "engine/ui/Graphic.h"

namespace eng {

// A rounded rectangle filling its RectTransform, with an optional border and lighter top edge.
class Image : public Graphic {
 public:
  float cornerRadius = 0;  // canvas units
  float borderWidth = 0;   // canvas units, drawn outside the fill
  Color borderColor = Color::White();
  float topLighten = 0;

  Image() = default;
  explicit Image(Color c, float radius = 0) : cornerRadius(radius) { color = c; }

  void DrawUI(Renderer& renderer, const Affine2& canvasToScreen, int layer, int order) override;
};

}  // namespace eng
