#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

// Colour and alpha setters for what the game draws: each replaces the alpha (or the colour, keeping
// the alpha) of its target; a missing target is ignored.
class VeltUtil {
 public:
  static void SetAlpha(eng::Graphic* graphic, float alpha);
  static void SetAlpha(eng::SpriteRenderer* sprite, float alpha);
  static void SetAlpha(eng::TextRenderer* text, float alpha);
  static void SetAlpha(eng::CanvasGroup* group, float alpha);
  static eng::Color SetAlpha(eng::Color colour, float alpha) { return colour.WithAlpha(alpha); }
  static void SetColor(eng::Graphic* graphic, eng::Color colour);
  static void SetColor(eng::SpriteRenderer* sprite, eng::Color colour);
  static void SetColor(eng::TextRenderer* text, eng::Color colour);
  // Six hexadecimal digits (red, green, blue) as an opaque colour; nothing for any other text.
  static std::optional<eng::Color> FormatColor(std::string_view hex);
};
