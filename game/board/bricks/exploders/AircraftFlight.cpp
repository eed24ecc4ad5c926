/*
 * Builds a small plane and flies it along a curve from one point to another, turning its nose
 * along the path. PlayAnim starts a tween that samples CurvePoint and calls onComplete on arrival.
 * While flying_ is set, OnDisable treats the plane as stopped midway: it kills the tween and
 * releases the target's HitStick without calling onComplete.
 */
#include "game/board/bricks/exploders/AircraftFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickRender.h"
#include "game/board/bricks/exploders/HitStick.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {

void Shape(GameObject* on, SpriteShape shape, Vec2 centre, Vec2 size, Color c, int order, float radius = 0) {
  auto* s = on->AddComponent<SpriteRenderer>(shape, size, c, radius);
  s->offset = centre;
  s->sortingLayer = BrickRender::kEffectSortingLayer;
  s->sortingOrder = order;
}

constexpr float kDegToRad = 3.14159265f / 180.f;

}  // namespace

GameObject* AircraftFlight::Build(GameObject* parent) {
  GameObject* go = GameObject::Create(kName, parent ? parent->transform() : nullptr);
  auto* flight = go->AddComponent<AircraftFlight>();
  flight->isAutoRecycle = false;  // it goes when it lands
  // Nose along +x: wings across, a tail, a cockpit; sized for a cell of one unit.
  GameObject* plane = GameObject::Create("Plane", go->transform());
  // The last whole number in each call is the sorting order: wings and tail 0, body 1, window 2.
  Shape(plane, SpriteShape::Quad, {-0.02f, 0}, {0.18f, 0.62f}, Palette::PlaneWing, 0);
  Shape(plane, SpriteShape::Quad, {-0.26f, 0}, {0.08f, 0.28f}, Palette::PlaneWing, 0);
  Shape(plane, SpriteShape::RoundedRect, {0, 0}, {0.62f, 0.16f}, Palette::PlaneBody, 1, 0.07f);
  Shape(plane, SpriteShape::Circle, {0.16f, 0}, {0.09f, 0.09f}, Palette::PlaneWindow, 2);
  return go;
}

Vec2 AircraftFlight::CurvePoint(Vec2 from, Vec2 to, float angle, float t) {
  // A quadratic curve whose control point lies off the middle of the line, by the leaving angle.
  Vec2 d = to - from;
  Vec2 normal{-d.y, d.x};
  // Half the distance times the tangent makes the path leave at the given angle. From (0, 0) to
  // (4, 0) at 35 degrees the control point is about (2, 1.4), and the curve peaks near 0.7. The
  // clamp keeps the tangent finite near 90 degrees.
  Vec2 control = from + d * 0.5f + normal * (0.5f * std::tan(std::clamp(angle, -75.f, 75.f) * kDegToRad));
  float u = 1 - t;
  return from * (u * u) + control * (2 * u * t) + to * (t * t);
}

void AircraftFlight::PlayAnim(Vec2 from, Vec2 to, float angle, BrickBase* brick, std::function<void()> onComplete) {
  flying_ = true;
  target_ = Weak<BrickBase>(brick);
  Transform* t = transform();
  t->SetPosition({from.x, from.y, 0});
  // The tween's callbacks check this weak handle, so they do not touch a plane that has been
  // destroyed.
  Weak<AircraftFlight> self(this);
  DOValue(0, 1, kFlightTime, [self, from, to, angle](float v) {
    AircraftFlight* f = self.get();
    if (!f) return;
    Vec2 p = CurvePoint(from, to, angle, v);
    // The heading comes from points 0.02 before and after, clamped to the ends of the curve.
    Vec2 ahead = CurvePoint(from, to, angle, std::min(1.f, v + 0.02f)) - CurvePoint(from, to, angle, std::max(0.f, v - 0.02f));
    f->transform()->SetPosition({p.x, p.y, 0});
    // When start and end coincide there is no direction, and the rotation is left as it was.
    if (ahead.SqrLength() > 0) f->transform()->SetLocalRotation(std::atan2(ahead.y, ahead.x) / kDegToRad);
  })
      .SetEase(Ease::InOutSine)
      .SetTarget(t)
      .OnComplete([self, onComplete] {
        if (AircraftFlight* f = self.get()) {
          // Cleared before onComplete, which may recycle the plane; a disable during that call
          // then does not count as an interrupted flight.
          f->flying_ = false;
          f->target_ = nullptr;
        }
        if (onComplete) onComplete();
      });
}

void AircraftFlight::OnDisable() {
  // Taken off the board mid-flight (a restart): the flight ends without landing.
  if (flying_) {
    flying_ = false;
    // PlayAnim set this transform as the tween's target, which is how the tween is found here.
    if (TweenManager* tm = TweenManager::Find()) tm->Kill(transform(), false);
    // Its target is free for other planes again.
    if (BrickBase* b = target_.get())
      if (HitStick* stick = b->GetComponent<HitStick>()) Destroy(stick);
    target_ = nullptr;
  }
}
