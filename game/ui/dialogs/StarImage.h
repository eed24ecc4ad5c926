#pragma once
#include "engine/ui/Graphic.h"

// A five-pointed star filling its RectTransform, turned by `rotation` degrees about its centre; the
// star dialogs spin their stars in with it.
class StarImage : public eng::Graphic {
 public:
  float rotation = 0;  // degrees, counter-clockwise
  float innerRatio = 0.48f;

  StarImage() = default;
  explicit StarImage(eng::Color c) { color = c; }
  void DrawUI(eng::Renderer& renderer, const eng::Affine2& canvasToScreen, int layer, int order) override;
};
