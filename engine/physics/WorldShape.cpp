#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
using V2 = WorldShape::V2;
inline V2 Sub(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 Add(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 Mul(V2 a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double Cross(V2 o, V2 a, V2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
// A vertex this close to its neighbour is dropped, so every edge has a well-defined normal.
constexpr double kMinEdge = 1e-9;
constexpr double kEdgeSlack = 1e-9;  // share of an edge's length a face hit may overshoot its end
}  // namespace

void WorldShape::Clear() {
  kind_ = Kind::None;
  edges_.clear();
  radius_ = 0;
  min_ = max_ = {};
}

void WorldShape::SetPolygon(const std::vector<Vec2>& worldPoints) {
  Clear();
  // The convex hull (monotone chain, counter-clockwise): a non-convex or badly wound list still
  // gives a sound convex shape instead of wrong answers.
  std::vector<V2> verts;
  std::vector<V2> pts;
  pts.reserve(worldPoints.size());
  for (Vec2 p : worldPoints) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    pts.push_back({p.x, p.y});
  }
  if (pts.size() < 3) return;
  std::sort(pts.begin(), pts.end(), [](V2 a, V2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<V2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  for (V2 p : hull) {
    if (!verts.empty() && std::hypot(p.x - verts.back().x, p.y - verts.back().y) < kMinEdge) continue;
    verts.push_back(p);
  }
  while (verts.size() > 1 && std::hypot(verts.front().x - verts.back().x, verts.front().y - verts.back().y) < kMinEdge)
    verts.pop_back();
  double area2 = 0;
  for (size_t i = 0; i < verts.size(); ++i) {
    V2 a = verts[i], b = verts[(i + 1) % verts.size()];
    area2 += a.x * b.y - a.y * b.x;
  }
  if (verts.size() < 3 || area2 <= 1e-18) return;
  edges_.resize(verts.size());
  min_ = max_ = verts[0];
  for (size_t i = 0; i < verts.size(); ++i) {
    Edge& ed = edges_[i];
    ed.v = verts[i];
    ed.e = Sub(verts[(i + 1) % verts.size()], verts[i]);
    ed.e2 = Dot(ed.e, ed.e);
    double len = std::sqrt(ed.e2);
    ed.n = {ed.e.y / len, -ed.e.x / len};
    min_ = {std::min(min_.x, verts[i].x), std::min(min_.y, verts[i].y)};
    max_ = {std::max(max_.x, verts[i].x), std::max(max_.y, verts[i].y)};
  }
  kind_ = Kind::Polygon;
}

void WorldShape::SetCircle(Vec2 centre, float radius) {
  Clear();
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius) || radius < 0) return;
  centre_ = {centre.x, centre.y};
  radius_ = radius;
  min_ = {centre_.x - radius_, centre_.y - radius_};
  max_ = {centre_.x + radius_, centre_.y + radius_};
  kind_ = Kind::Circle;
}

bool WorldShape::Nearest(V2 p, double& dist, V2& point, V2& normal) const {
  if (kind_ == Kind::Circle) {
    V2 m = Sub(p, centre_);
    double len = std::sqrt(Dot(m, m));
    normal = len > 1e-12 ? Mul(m, 1.0 / len) : V2{0, 1};  // exactly at the centre: a fixed side
    point = Add(centre_, Mul(normal, radius_));
    dist = std::max(0.0, len - radius_);
    return true;
  }
  if (kind_ != Kind::Polygon) return false;
  const size_t n = edges_.size();
  double maxSep = -std::numeric_limits<double>::infinity();
  size_t face = 0;
  for (size_t i = 0; i < n; ++i) {
    double s = Dot(Sub(p, edges_[i].v), edges_[i].n);
    if (s > maxSep) {
      maxSep = s;
      face = i;
    }
  }
  if (maxSep <= 0) {  // inside or on the boundary: the nearest face
    dist = 0;
    normal = edges_[face].n;
    point = Sub(p, Mul(normal, maxSep));
    return true;
  }
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < n; ++i) {
    V2 a = edges_[i].v;
    V2 e = edges_[i].e;
    double u = std::clamp(Dot(Sub(p, a), e) / edges_[i].e2, 0.0, 1.0);
    V2 q = Add(a, Mul(e, u));
    V2 pq = Sub(p, q);
    double d2 = Dot(pq, pq);
    if (d2 < best) {
      best = d2;
      point = q;
      face = i;
    }
  }
  dist = std::sqrt(best);
  normal = dist > 1e-12 ? Mul(Sub(p, point), 1.0 / dist) : edges_[face].n;
  return true;
}

bool WorldShape::CastCircle(V2 o, V2 d, double r, double maxDistance, Hit& out) const {
  if (kind_ == Kind::None) return false;

  // Grazes: the path's line must come closer to the shape than touching by more than the slop.
  // The gap between line and shape, measured across the motion, is negative when the line cuts it.
  const V2 across{-d.y, d.x};
  const double line = Dot(o, across);
  double lo, hi;
  if (kind_ == Kind::Circle) {
    lo = Dot(centre_, across) - radius_;
    hi = lo + 2 * radius_;
  } else {
    lo = hi = Dot(edges_[0].v, across);
    for (size_t i = 1; i < edges_.size(); ++i) {
      double p = Dot(edges_[i].v, across);
      lo = std::min(lo, p);
      hi = std::max(hi, p);
    }
  }
  if (std::max(lo - line, line - hi) >= r - kContactSlop) return false;

  // Touching or overlapping at the start: a hit at distance 0 only when moving into the surface.
  double startDist;
  V2 startPoint, startNormal;
  bool maybeTouching = true;
  if (kind_ == Kind::Polygon) {
    // The largest face separation is a lower bound of the distance: skips the exact test when far.
    double maxSep = -std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < edges_.size(); ++i) maxSep = std::max(maxSep, Dot(Sub(o, edges_[i].v), edges_[i].n));
    maybeTouching = maxSep <= r + kContactSlop;
  }
  if (maybeTouching) {
    Nearest(o, startDist, startPoint, startNormal);
    if (startDist <= r + kContactSlop) {
      if (Dot(d, startNormal) >= 0) return false;
      out.distance = 0;
      out.point = startPoint;
      out.normal = startNormal;
      return true;
    }
  }

  if (kind_ == Kind::Circle) {
    const double R = radius_ + r;
    V2 m = Sub(o, centre_);
    double b = Dot(m, d);
    if (b >= 0) return false;
    double disc = b * b - (Dot(m, m) - R * R);
    if (disc <= 0) return false;
    double t = std::max(0.0, -b - std::sqrt(disc));
    if (t > maxDistance) return false;
    V2 n = Mul(Sub(Add(o, Mul(d, t)), centre_), 1.0 / R);
    out.distance = t;
    out.normal = n;
    out.point = Add(centre_, Mul(n, radius_));
    return true;
  }

  // The polygon grown by r: each edge pushed out by r along its normal, joined by circles of radius
  // r about the corners. The first entry is the smallest entry time over all those pieces.
  const size_t n = edges_.size();
  double best = maxDistance;
  bool found = false;
  for (size_t i = 0; i < n; ++i) {
    const V2 nrm = edges_[i].n;
    double dn = Dot(d, nrm);
    if (dn >= 0) continue;
    double s = Dot(Sub(o, edges_[i].v), nrm);
    if (s < r) continue;  // already past this face's offset line
    double t = (s - r) / -dn;
    if (t > best) continue;
    V2 p = Add(o, Mul(d, t));
    double u = Dot(Sub(p, edges_[i].v), edges_[i].e) / edges_[i].e2;
    if (u < -kEdgeSlack || u > 1 + kEdgeSlack) continue;
    best = t;
    out.distance = t;
    out.normal = nrm;
    out.point = Sub(p, Mul(nrm, r));
    found = true;
  }
  if (r > 0) {
    for (size_t i = 0; i < n; ++i) {
      V2 m = Sub(o, edges_[i].v);
      double b = Dot(m, d);
      if (b >= 0) continue;
      double disc = b * b - (Dot(m, m) - r * r);
      if (disc <= 0) continue;
      double t = -b - std::sqrt(disc);
      if (t < 0 || t > best || (found && t == best)) continue;  // a face wins a tie
      V2 nrm = Mul(Sub(Add(o, Mul(d, t)), edges_[i].v), 1.0 / r);
      best = t;
      out.distance = t;
      out.normal = nrm;
      out.point = edges_[i].v;
      found = true;
    }
  }
  return found;
}

bool WorldShape::OverlapsCircle(V2 c, double r) const {
  double dist;
  V2 p, n;
  return Nearest(c, dist, p, n) && dist <= r;
}

}  // namespace eng
