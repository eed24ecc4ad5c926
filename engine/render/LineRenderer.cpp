/*
 * Turns a list of points into screen geometry, either solid segments or a row of fading dots. Draw
 * opens one draw item and picks the mode. For dots it gets positions and alphas from ComputeDots,
 * which needs only points and settings and no renderer, and draws a circle for each.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

float LineRenderer::Length() const {
  float len = 0;
  for (size_t k = 1; k < points.size(); ++k) len += Vec2::Distance(points[k - 1], points[k]);
  return len;
}

std::vector<LineRenderer::Dot> LineRenderer::ComputeDots(const std::vector<Vec2>& pts, float spacing,
                                                         float alphaStart, float alphaEnd, bool cornerDots) {
  std::vector<Dot> dots;
  // Written as a negation so that a NaN spacing is refused along with zero and negative ones.
  if (pts.empty() || !(spacing > 0)) return dots;
  float total = 0;
  for (size_t k = 1; k < pts.size(); ++k) total += Vec2::Distance(pts[k - 1], pts[k]);
  auto alphaAt = [&](float d) { return total > 0 ? mathf::Lerp(alphaStart, alphaEnd, d / total) : alphaStart; };
  // Dots sit at whole multiples of the spacing; the small slack keeps a dot that lands on the end.
  const int count = static_cast<int>(std::floor(total / spacing + 1e-4f)) + 1;
  // A path of length 1 with spacing 0.3 gives floor(3.33) + 1 = 4 dots, at 0, 0.3, 0.6 and 0.9.
  dots.reserve(count + pts.size());
  size_t seg = 1;
  float segStart = 0;
  for (int n = 0; n < count; ++n) {
    float d = std::min(n * spacing, total);
    // d never shrinks from dot to dot, so seg and segStart carry on from the previous dot instead
    // of starting over.
    while (seg + 1 < pts.size() && segStart + Vec2::Distance(pts[seg - 1], pts[seg]) < d) {
      segStart += Vec2::Distance(pts[seg - 1], pts[seg]);
      ++seg;
    }
    Vec2 p = pts[0];
    if (pts.size() > 1) {
      float segLen = Vec2::Distance(pts[seg - 1], pts[seg]);
      float t = segLen > 0 ? mathf::Clamp01((d - segStart) / segLen) : 0;
      p = Vec2::Lerp(pts[seg - 1], pts[seg], t);
    }
    dots.push_back({p, alphaAt(d), false});
  }
  if (cornerDots) {
    float d = 0;
    for (size_t k = 1; k + 1 < pts.size(); ++k) {
      d += Vec2::Distance(pts[k - 1], pts[k]);
      dots.push_back({pts[k], alphaAt(d), true});
    }
  }
  return dots;
}

void LineRenderer::Draw(Renderer& renderer) {
  if (points.size() < 2 && !(dotted && points.size() == 1)) return;
  Affine2 m = renderer.camera().WorldToScreenMatrix();
  if (!useWorldSpace) m = m * transform()->localToWorld();
  MeshBuilder& mb = renderer.BeginItem(sortingLayer, sortingOrder, m);
  if (!dotted) {
    for (size_t k = 1; k < points.size(); ++k) mb.Segment(points[k - 1], points[k], width, color);
    // Segments end square, so a disc at each inner point fills the gap on the outside of a bend.
    for (size_t k = 1; k + 1 < points.size(); ++k) mb.Circle(points[k], width * 0.5f, color);
    return;
  }
  for (const Dot& d : ComputeDots(points, dotSpacing, alphaStart, alphaEnd, cornerDotScale > 0)) {
    float r = d.corner ? dotRadius * cornerDotScale : dotRadius;
    mb.Circle(d.position, r, color.WithAlpha(color.a * d.alpha));
  }
}

}  // namespace eng
