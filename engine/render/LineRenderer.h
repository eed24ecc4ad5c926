#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

// A polyline, solid or dotted. Dotted lines place a dot every dotSpacing units along the path with
// alpha falling from alphaStart to alphaEnd, and an optional larger dot at every inner vertex.
class LineRenderer : public Drawable {
 public:
  struct Dot {
    Vec2 position;
    float alpha = 1;
    bool corner = false;  // the larger dot at an inner vertex (a bounce point)
  };

  std::vector<Vec2> points;
  bool useWorldSpace = true;  // false: points are local to the object
  float width = 0.05f;
  Color color = Color::White();
  bool dotted = false;
  float dotSpacing = 0.15f;
  float dotRadius = 0.035f;
  float alphaStart = 1.0f, alphaEnd = 0.4f;
  float cornerDotScale = 1.7f;  // 0: no corner dots

  void Draw(Renderer& renderer) override;

  float Length() const;
  static std::vector<Dot> ComputeDots(const std::vector<Vec2>& points, float spacing, float alphaStart,
                                      float alphaEnd, bool cornerDots);
};

}  // namespace eng
