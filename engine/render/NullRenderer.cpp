#include "engine/render/NullRenderer.h"

#include <cmath>

namespace eng {

TextureRef NullRenderer::GetText(const TextKey& key) {
  // Rough DejaVu metrics, enough for layout code that measures text.
  int glyphs = 0;
  for (unsigned char ch : key.text)
    if ((ch & 0xC0) != 0x80) ++glyphs;
  TextureRef t;
  t.width = static_cast<int>(std::ceil(glyphs * key.pixelSize * (key.bold ? 0.7f : 0.62f))) + 2 * key.outline;
  t.height = static_cast<int>(std::ceil(key.pixelSize * 1.17f)) + 2 * key.outline;
  return t;
}

}  // namespace eng
