#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

// One vertex in screen pixels; laid out like SDL_Vertex so the SDL backend hands batches over as is.
struct Vertex {
  float x = 0, y = 0;
  uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};

inline uint8_t ToByte(float c) { return static_cast<uint8_t>(mathf::Clamp01(c) * 255.0f + 0.5f); }
inline Vertex MakeVertex(Vec2 p, Color c, Vec2 uv = {0, 0}) {
  return {p.x, p.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), uv.x, uv.y};
}

// A texture (or a region of an atlas page) owned by the renderer backend; null handle: untextured.
// width and height are the region's size in pixels, u0…v1 its texture coordinates.
struct TextureRef {
  void* handle = nullptr;
  int width = 0, height = 0;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

}  // namespace eng
