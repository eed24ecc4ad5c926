#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// World-space text: `height` is the font size in world units; the string is centred vertically on
// the object and aligned horizontally by `align`.
class TextRenderer : public Drawable {
 public:
  std::string text;
  float height = 0.3f;
  Color color = Color::White();
  bool bold = false;
  bool outline = false;
  TextAlign align = TextAlign::Center;
  Vec2 offset{0, 0};

  TextRenderer() = default;
  TextRenderer(std::string t, float h, Color c, bool b = false) : text(std::move(t)), height(h), color(c), bold(b) {}

  void Draw(Renderer& renderer) override;

  // Width in world units the string takes at this height on the current camera.
  static float MeasureWidth(Renderer& renderer, const std::string& text, float height, bool bold, bool outline = false);

  // Draws one string through `toScreen`: `at` is the anchor in local units, `height` the font size
  // in local units. Returns the local width drawn.
  static float DrawString(Renderer& renderer, int layer, int order, const Affine2& toScreen, Vec2 at,
                          const std::string& text, float height, bool bold, bool outline, TextAlign align,
                          Color color);
};

}  // namespace eng
