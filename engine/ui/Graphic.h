#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Renderer;
class RectTransform;

// A visible UI element; drawn by its canvas into its RectTransform's rectangle.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // takes pointer presses (and hides them from the world below)
  bool dimmed = false;        // drawn at half alpha, as for a button that cannot be pressed

  RectTransform* rectTransform() const;
  // The colour as drawn: halved alpha when dimmed, times the alpha of the CanvasGroups above.
  Color DrawColor() const { return Shade(color); }
  Color Shade(Color c) const;
  virtual void DrawUI(Renderer& renderer, const Affine2& canvasToScreen, int layer, int order) = 0;
};

}  // namespace eng
