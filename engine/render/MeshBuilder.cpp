#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace eng {

MeshBuilder::MeshBuilder(std::vector<Vertex>& vertices, std::vector<int>& indices, const Affine2& toScreen)
    : v_(vertices), i_(indices) {
  Reset(toScreen);
}

void MeshBuilder::Reset(const Affine2& toScreen) {
  toScreen_ = toScreen;
  base_ = static_cast<int>(v_.size());
  pixelScale_ = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
  if (pixelScale_ < 1e-6f) pixelScale_ = 1e-6f;
}

// Indices are relative to the first vertex of the item being built.
int MeshBuilder::Add(Vec2 local, Color c, Vec2 uv) {
  v_.push_back(MakeVertex(toScreen_.Apply(local), c, uv));
  return static_cast<int>(v_.size()) - 1 - base_;
}

void MeshBuilder::ConvexPolygon(const std::vector<Vec2>& points, const Fill& fill, bool feather) {
  if (points.size() < 3) return;
  // Corners closer than a twentieth of a pixel are one corner. Rounded outlines repeat the point
  // where two arcs meet (a pill's ends), and at scales that round the copies a hair apart the edge
  // between them gets an arbitrary normal that folds the feather over the fill: a lighter seam on
  // translucent shapes.
  const float minEdge = 0.05f / pixelScale_;
  bool merge = false;
  for (size_t k = 0; k < points.size() && !merge; ++k)
    merge = (points[(k + 1) % points.size()] - points[k]).SqrLength() < minEdge * minEdge;
  if (merge) {
    merged_.clear();
    for (Vec2 p : points)
      if (merged_.empty() || (p - merged_.back()).SqrLength() >= minEdge * minEdge) merged_.push_back(p);
    while (merged_.size() > 1 && (merged_.front() - merged_.back()).SqrLength() < minEdge * minEdge) merged_.pop_back();
  }
  const std::vector<Vec2>& pts = merge ? merged_ : points;
  const size_t n = pts.size();
  if (n < 3) return;
  Vec2 centre{0, 0};
  for (Vec2 p : pts) centre += p;
  centre = centre / static_cast<float>(n);
  int c = Add(centre, fill.At(centre.y));
  if (!feather) {
    int first = -1, prev = -1;
    for (size_t k = 0; k < n; ++k) {
      int cur = Add(pts[k], fill.At(pts[k].y));
      if (first < 0) first = cur;
      if (prev >= 0) i_.insert(i_.end(), {c, prev, cur});
      prev = cur;
    }
    i_.insert(i_.end(), {c, prev, first});
    return;
  }
  // Half a pixel inside and half outside each edge, in local units. Every ball and brick passes
  // here each frame, so the vertices and indices are written in place: centre c, then an inner and
  // an outer vertex per corner (inner k = c + 1 + 2k, outer k = inner k + 1).
  const float half = 0.5f / pixelScale_;
  const bool flat = fill.top == fill.bottom || fill.y1 <= fill.y0;
  const Vertex flatInner = MakeVertex({}, fill.bottom), flatOuter = MakeVertex({}, fill.bottom.WithAlpha(0));
  const size_t v0 = v_.size(), i0 = i_.size();
  v_.resize(v0 + 2 * n);
  i_.resize(i0 + 9 * n);
  Vertex* vert = v_.data() + v0;
  int* idx = i_.data() + i0;
  edges_.resize(n);
  for (size_t k = 0; k < n; ++k) edges_[k] = (pts[(k + 1) % n] - pts[k]).Normalized();
  for (size_t k = 0; k < n; ++k) {
    Vec2 cur = pts[k];
    Vec2 e0 = edges_[(k + n - 1) % n], e1 = edges_[k];
    Vec2 n0{e0.y, -e0.x}, n1{e1.y, -e1.x};
    Vec2 m = (n0 + n1).Normalized();
    float d = Vec2::Dot(m, n0);
    float miter = d > 0.5f ? 1.0f / d : 2.0f;
    Vec2 off = m * (half * miter);
    Vertex in = flatInner, out = flatOuter;
    if (!flat) {
      Color col = fill.At(cur.y);
      in = MakeVertex({}, col);
      out = MakeVertex({}, col.WithAlpha(0));
    }
    Vec2 pi = toScreen_.Apply(cur - off), po = toScreen_.Apply(cur + off);
    in.x = pi.x, in.y = pi.y;
    out.x = po.x, out.y = po.y;
    vert[2 * k] = in;
    vert[2 * k + 1] = out;
  }
  for (size_t k = 0; k < n; ++k) {
    const size_t j = (k + 1) % n;
    const int ik = c + 1 + 2 * static_cast<int>(k), ij = c + 1 + 2 * static_cast<int>(j);
    const int ok = ik + 1, oj = ij + 1;
    int* t = idx + 9 * k;
    t[0] = c, t[1] = ik, t[2] = ij;
    t[3] = ik, t[4] = ok, t[5] = oj, t[6] = ik, t[7] = oj, t[8] = ij;
  }
}

std::vector<Vec2> MeshBuilder::RoundedOutline(const std::vector<Vec2>& corners, float radius, float ppu) {
  std::vector<Vec2> out;
  RoundedOutline(corners, radius, ppu, out);
  return out;
}

void MeshBuilder::RoundedOutline(const std::vector<Vec2>& corners, float radius, float ppu, std::vector<Vec2>& out) {
  RoundedOutline(corners, nullptr, radius, ppu, out);
}

void MeshBuilder::RoundedOutline(const std::vector<Vec2>& corners, const float* radii, float radius, float ppu,
                                 std::vector<Vec2>& out) {
  const size_t n = corners.size();
  out.clear();
  if ((!radii && radius <= 0) || n < 3) {
    out = corners;
    return;
  }
  for (size_t k = 0; k < n; ++k) {
    const float cornerRadius = radii ? radii[k] : radius;
    Vec2 prev = corners[(k + n - 1) % n], cur = corners[k], next = corners[(k + 1) % n];
    Vec2 toPrev = prev - cur, toNext = next - cur;
    float lp = toPrev.Length(), ln = toNext.Length();
    if (lp < 1e-6f || ln < 1e-6f) continue;
    if (cornerRadius <= 0) {
      out.push_back(cur);
      continue;
    }
    Vec2 dp = toPrev / lp, dn = toNext / ln;
    float cosA = mathf::Clamp(Vec2::Dot(dp, dn), -0.9999f, 0.9999f);
    float angle = std::acos(cosA);  // interior angle
    float t = std::tan(angle * 0.5f);
    // A corner's tangent points may use at most half of each adjacent edge.
    float r = std::min(cornerRadius, std::min(lp, ln) * 0.5f * t);
    float tangentLen = r / t;
    Vec2 bis = (dp + dn).Normalized();
    Vec2 centre = cur + bis * (r / std::sin(angle * 0.5f));
    Vec2 start = cur + dp * tangentLen, end = cur + dn * tangentLen;
    float a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    float a1 = std::atan2(end.y - centre.y, end.x - centre.x);
    float sweep = a1 - a0;
    while (sweep < 0) sweep += 2 * kPi;  // counter-clockwise outline
    while (sweep > 2 * kPi) sweep -= 2 * kPi;
    float rPx = r * ppu;
    int segs = std::clamp(static_cast<int>(std::ceil(sweep / (kPi * 0.5f) * std::clamp(rPx * 0.6f, 2.0f, 14.0f))), 1, 48);
    for (int s = 0; s <= segs; ++s) {
      float a = a0 + sweep * s / segs;
      out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
  }
}

void MeshBuilder::RoundedRect(Rect r, float radius, const Fill& fill) {
  corners_.assign({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}});
  RoundedOutline(corners_, radius, pixelScale_, outline_);
  ConvexPolygon(outline_, fill);
}

void MeshBuilder::RoundedRect(Rect r, const float (&radii)[4], const Fill& fill) {
  corners_.assign({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}});
  RoundedOutline(corners_, radii, 0, pixelScale_, outline_);
  ConvexPolygon(outline_, fill);
}

void MeshBuilder::Quad(Rect r, const Fill& fill) {
  ConvexPolygon({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, fill);
}

void MeshBuilder::Circle(Vec2 centre, float radius, Color c) {
  float rPx = radius * pixelScale_;
  int segs = std::clamp(static_cast<int>(rPx * 1.2f), 10, 72);
  // Unit circles per segment count, computed once: balls are drawn by the hundred every frame.
  static std::vector<Vec2> unit[73];
  std::vector<Vec2>& table = unit[segs];
  if (table.empty()) {
    table.resize(segs);
    for (int s = 0; s < segs; ++s) table[s] = Vec2::FromAngleDeg(360.0f * s / segs);
  }
  outline_.resize(segs);
  for (int s = 0; s < segs; ++s) outline_[s] = centre + table[s] * radius;
  ConvexPolygon(outline_, Fill::Flat(c));
}

void MeshBuilder::RightTriangle(Rect b, TriangleCorner corner, float radius, const Fill& fill) {
  Vec2 bl{b.x, b.y}, br{b.xMax(), b.y}, tl{b.x, b.yMax()}, tr{b.xMax(), b.yMax()};
  std::vector<Vec2> pts;
  switch (corner) {
    case TriangleCorner::BottomLeft: pts = {bl, br, tl}; break;
    case TriangleCorner::BottomRight: pts = {bl, br, tr}; break;
    case TriangleCorner::TopRight: pts = {br, tr, tl}; break;
    case TriangleCorner::TopLeft: pts = {bl, tr, tl}; break;
  }
  RoundedOutline(pts, radius, pixelScale_, outline_);
  ConvexPolygon(outline_, fill);
}

void MeshBuilder::Segment(Vec2 a, Vec2 b, float width, Color c) {
  Vec2 d = (b - a).Normalized();
  if (d.SqrLength() == 0) return;
  Vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
  ConvexPolygon({a - n, b - n, b + n, a + n}, Fill::Flat(c));
}

void MeshBuilder::TexturedQuad(Rect r, Color c, const TextureRef& t) {
  // Texture rows run top-down while local y runs up.
  int v0 = Add({r.x, r.y}, c, {t.u0, t.v1});
  int v1 = Add({r.xMax(), r.y}, c, {t.u1, t.v1});
  int v2 = Add({r.xMax(), r.yMax()}, c, {t.u1, t.v0});
  int v3 = Add({r.x, r.yMax()}, c, {t.u0, t.v0});
  i_.insert(i_.end(), {v0, v1, v2, v0, v2, v3});
}

}  // namespace eng
