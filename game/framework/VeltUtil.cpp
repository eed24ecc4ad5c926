/*
 * Recolours and fades drawn objects, and reads colours from text. The alpha setters overwrite only
 * the alpha. The colour setters take red, green and blue from the argument but pass the target's
 * present alpha through KeepAlpha, so recolouring a half-faded object leaves it half faded.
 */
#include "game/framework/VeltUtil.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace {
eng::Color KeepAlpha(eng::Color colour, float alpha) { return colour.WithAlpha(alpha); }
// Gives -1 for a character that is no digit, which FormatColor checks before using the value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void VeltUtil::SetAlpha(eng::Graphic* g, float a) {
  if (g) g->color = g->color.WithAlpha(a);
}
void VeltUtil::SetAlpha(eng::SpriteRenderer* s, float a) {
  if (s) s->color = s->color.WithAlpha(a);
}
void VeltUtil::SetAlpha(eng::TextRenderer* t, float a) {
  if (t) t->color = t->color.WithAlpha(a);
}
void VeltUtil::SetAlpha(eng::CanvasGroup* group, float a) {
  if (group) group->alpha = a;
}
void VeltUtil::SetColor(eng::Graphic* g, eng::Color c) {
  if (g) g->color = KeepAlpha(c, g->color.a);
}
void VeltUtil::SetColor(eng::SpriteRenderer* s, eng::Color c) {
  if (s) s->color = KeepAlpha(c, s->color.a);
}
void VeltUtil::SetColor(eng::TextRenderer* t, eng::Color c) {
  if (t) t->color = KeepAlpha(c, t->color.a);
}

std::optional<eng::Color> VeltUtil::FormatColor(std::string_view hex) {
  // A leading '#' makes seven characters and is refused.
  if (hex.size() != 6) return std::nullopt;
  float channel[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(hex[static_cast<size_t>(2 * i)]), lo = HexDigit(hex[static_cast<size_t>(2 * i + 1)]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "FF8000" gives 255, 128 and 0, hence 1, about 0.502 and 0.
    channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return eng::Color{channel[0], channel[1], channel[2], 1};
}
