#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Vertex.h"

namespace eng {

// Which corner of its box holds a right triangle's right angle.
enum class TriangleCorner { BottomLeft, BottomRight, TopLeft, TopRight };

// Vertical colour ramp over a local y range; a flat colour when top == bottom.
struct Fill {
  Color bottom = Color::White();
  Color top = Color::White();
  float y0 = 0, y1 = 1;
  static Fill Flat(Color c) { return {c, c, 0, 1}; }
  Color At(float y) const {
    if (top == bottom || y1 <= y0) return bottom;
    return Color::Lerp(bottom, top, mathf::Clamp01((y - y0) / (y1 - y0)));
  }
};

// Appends triangles for procedural shapes. Shapes are given in local units and mapped to screen
// pixels by `toScreen`; convex outlines get a one-pixel alpha feather so edges look smooth without
// multisampling.
class MeshBuilder {
 public:
  MeshBuilder(std::vector<Vertex>& vertices, std::vector<int>& indices, const Affine2& toScreen);
  // Starts a new item at the current end of the vertex list.
  void Reset(const Affine2& toScreen);

  const Affine2& toScreen() const { return toScreen_; }
  float pixelsPerUnit() const { return pixelScale_; }

  // Convex polygon in counter-clockwise local order.
  void ConvexPolygon(const std::vector<Vec2>& points, const Fill& fill, bool feather = true);
  void RoundedRect(Rect r, float radius, const Fill& fill);
  // Per-corner radii: bottom-left, bottom-right, top-right, top-left.
  void RoundedRect(Rect r, const float (&radii)[4], const Fill& fill);
  void Quad(Rect r, const Fill& fill);
  void Circle(Vec2 centre, float radius, Color c);
  void RightTriangle(Rect box, TriangleCorner corner, float radius, const Fill& fill);
  void Segment(Vec2 a, Vec2 b, float width, Color c);
  // Axis-aligned textured quad over the texture region, colour multiplies the texture.
  void TexturedQuad(Rect r, Color c, const TextureRef& region = {});

  // Outline of a convex polygon with every corner rounded by radius (clamped to fit).
  static std::vector<Vec2> RoundedOutline(const std::vector<Vec2>& corners, float radius, float pixelsPerUnit);
  static void RoundedOutline(const std::vector<Vec2>& corners, float radius, float pixelsPerUnit, std::vector<Vec2>& out);
  // radii: one per corner (nullptr: `radius` for all).
  static void RoundedOutline(const std::vector<Vec2>& corners, const float* radii, float radius, float pixelsPerUnit,
                             std::vector<Vec2>& out);

 private:
  int Add(Vec2 local, Color c, Vec2 uv = {0, 0});
  std::vector<Vertex>& v_;
  std::vector<int>& i_;
  Affine2 toScreen_;
  float pixelScale_;
  int base_;
  std::vector<Vec2> outline_, corners_, edges_, merged_;  // scratch, reused across shapes
};

}  // namespace eng
