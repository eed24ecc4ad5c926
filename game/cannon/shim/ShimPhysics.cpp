/*
 * Answers circle casts and point queries by testing each registered collider in turn. Colliders
 * enter the registry in OnEnable and leave it in OnDisable, so disabled ones are not found. Both
 * queries filter by layer bit first, then take centre and scale from the transform and treat boxes
 * as aligned with the axes. The registry must not change while a query walks it.
 */
#include "game/cannon/shim/ShimPhysics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
std::vector<Collider2D*>& Registry() {
  // Built on first use, so it is ready however early a collider registers.
  static std::vector<Collider2D*> all;
  return all;
}

// Ray o + t d (|d| = 1) against a circle; smallest t >= 0 or -1.
float RayCircle(Vec2 o, Vec2 d, Vec2 c, float R) {
  Vec2 m = o - c;
  // Solves t^2 + 2bt + cc = 0. With m (-5, 0), d (1, 0) and R 1, b is -5, cc 24 and disc 1, so t
  // is 4.
  float b = Vec2::Dot(m, d);
  float cc = m.SqrLength() - R * R;
  if (cc <= 0) return -1;  // starts inside: not reported
  float disc = b * b - cc;
  if (disc < 0) return -1;
  float t = -b - std::sqrt(disc);
  // This is the nearer root; a negative one means the circle lies behind the start.
  return t >= 0 ? t : -1;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::All() { return Registry(); }
void Collider2D::OnEnable() { Registry().push_back(this); }
void Collider2D::OnDisable() { std::erase(Registry(), this); }

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float r, Vec2 dir, float distance, int mask) {
  std::vector<RaycastHit2D> out;
  Vec2 d = dir.Normalized();
  if (d.SqrLength() == 0) return out;
  for (Collider2D* c : Registry()) {
    if (!(mask & (1 << c->gameObject()->layer()))) continue;
    Vec3 s = c->transform()->lossyScale();
    Vec2 center = c->transform()->TransformPoint(c->offset());
    float t = -1;
    Vec2 normal;
    if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
      Vec2 h{std::fabs(box->size().x * s.x) / 2, std::fabs(box->size().y * s.y) / 2};
      Vec2 lo = center - h, hi = center + h;
      // Inside the grown box at the start: not reported.
      Vec2 q{std::clamp(origin.x, lo.x, hi.x), std::clamp(origin.y, lo.y, hi.y)};
      // Compares strictly, so a circle that just touches the box can still report a hit at
      // distance 0.
      if ((origin - q).SqrLength() < r * r) continue;
      // Faces offset by r, then the corner circles; the nearest wins.
      float best = -1;
      auto take = [&](float tt, Vec2 n) {
        if (tt >= 0 && (best < 0 || tt < best)) { best = tt; normal = n; }
      };
      // A face counts only when the ray heads towards it and crosses within its span. From x 0
      // along +x with r 0.5 and lo.x 5, tt is 4.5.
      if (d.x > 0) { float tt = (lo.x - r - origin.x) / d.x; float y = origin.y + d.y * tt; if (y >= lo.y && y <= hi.y) take(tt, {-1, 0}); }
      if (d.x < 0) { float tt = (hi.x + r - origin.x) / d.x; float y = origin.y + d.y * tt; if (y >= lo.y && y <= hi.y) take(tt, {1, 0}); }
      if (d.y > 0) { float tt = (lo.y - r - origin.y) / d.y; float x = origin.x + d.x * tt; if (x >= lo.x && x <= hi.x) take(tt, {0, -1}); }
      if (d.y < 0) { float tt = (hi.y + r - origin.y) / d.y; float x = origin.x + d.x * tt; if (x >= lo.x && x <= hi.x) take(tt, {0, 1}); }
      // Covers the rounded corners of the grown box, where the crossing falls outside the span of
      // both faces.
      for (Vec2 corner : {lo, hi, Vec2{lo.x, hi.y}, Vec2{hi.x, lo.y}}) {
        float tt = RayCircle(origin, d, corner, r);
        if (tt >= 0) take(tt, ((origin + d * tt) - corner).Normalized());
      }
      if (best < 0) continue;
      t = best;
    } else if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
      // The larger scale decides, so a circle stays round: radius 1 at scale (2, 3) gives 3.
      float R = circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
      // A moving circle against a fixed one equals a ray against a circle of both radii added.
      t = RayCircle(origin, d, center, R + r);
      if (t < 0) continue;
      normal = ((origin + d * t) - center).Normalized();
    } else {
      continue;
    }
    if (t > distance) continue;
    RaycastHit2D hit;
    hit.collider = c;
    hit.centroid = origin + d * t;
    // The centroid is the moving circle's centre at contact; going back r along the normal reaches
    // the collider's surface.
    hit.point = hit.centroid - normal * r;
    hit.normal = normal;
    hit.distance = t;
    hit.fraction = distance > 0 ? t / distance : 0;
    out.push_back(hit);
  }
  // The registry is in order of enabling, so hits need sorting to come nearest first; the order of
  // equal distances is unspecified.
  std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return out;
}

// Returns the first match in registry order, not the nearest; points on an edge count as inside.
Collider2D* Physics2D::OverlapPoint(Vec2 p, int mask) {
  for (Collider2D* c : Registry()) {
    if (!(mask & (1 << c->gameObject()->layer()))) continue;
    Vec3 s = c->transform()->lossyScale();
    Vec2 center = c->transform()->TransformPoint(c->offset());
    if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
      Vec2 h{std::fabs(box->size().x * s.x) / 2, std::fabs(box->size().y * s.y) / 2};
      if (std::fabs(p.x - center.x) <= h.x && std::fabs(p.y - center.y) <= h.y) return c;
    } else if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
      float R = circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
      if ((p - center).SqrLength() <= R * R) return c;
    }
  }
  return nullptr;
}

}  // namespace eng
