#pragma once
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A line of UI text, vertically centred in its rectangle and aligned horizontally inside it.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;  // canvas units
  bool bold = false;
  bool outline = false;
  TextAlign align = TextAlign::Center;

  Text() { raycastTarget = false; }
  Text(std::string t, float size, Color c, bool b = false) : text(std::move(t)), fontSize(size), bold(b) {
    color = c;
    raycastTarget = false;
  }

  void DrawUI(Renderer& renderer, const Affine2& canvasToScreen, int layer, int order) override;
};

}  // namespace eng
