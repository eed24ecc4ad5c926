/*
 * Flies a small plane drawn from shapes along a cubic Bezier curve to a target, then calls back
 * and recycles itself. PlayAnim reads the screen edges, has PlanCurve pick the two control points
 * partly at random, turns the plane on the spot and then moves it, taking its heading from the
 * curve as it goes. Distant targets get a wide arc and near ones a loop. The sequence is tied to
 * the transform, which is how Recycle finds and kills it, and the launching brick is held weakly
 * because it may go during the flight.
 */
#include "game/ui/anim/FishFlyAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/board/BrickBase.h"
#include "game/board/bricks/exploders/HitStick.h"
#include "game/framework/GameRandom.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {
constexpr float kDeg = 3.14159265358979f / 180.f;
Vec2 Dir(float deg) { return {std::cos(deg * kDeg), std::sin(deg * kDeg)}; }
// Signed angle in degrees from a to b, in (-180, 180].
float SignedAngle(Vec2 a, Vec2 b) {
  return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) / kDeg;
}
}  // namespace

Vec2 FishFlyAnim::Curve::At(float t) const {
  const float u = 1 - t;
  return from * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + to * (t * t * t);
}

float FishFlyAnim::Curve::Length() const {
  constexpr int kChords = 32;
  float len = 0;
  Vec2 prev = from;
  for (int i = 1; i <= kChords; ++i) {
    Vec2 p = At(static_cast<float>(i) / kChords);
    len += (p - prev).Length();
    prev = p;
  }
  return len;
}

FishFlyAnim::Curve FishFlyAnim::PlanCurve(Vec2 from, Vec2 target, int launcherRow, float screenLeft, float screenRight) {
  Curve c{from, from, target, target};
  const float half = (target - from).Length() / 2;
  // Below 4 units of distance the path loops: both control points lie kLoopReach from the start,
  // on one side of it.
  if (half < 2) {
    const float left = screenLeft / 2, right = screenRight / 2;
    float e = 270;
    // Rows below 3 loop downwards at 270 degrees, the others upwards, tilted towards the middle
    // near the screen's sides: 80 degrees on the left, 110 on the right.
    if (launcherRow >= 3) {
      float s = 0;
      if (from.x < left) s = -10;
      else if (from.x > right) s = 20;
      else s = static_cast<float>(GameRandom::Range(-20, 20));
      e = 90 + s;
    }
    const float d = static_cast<float>(GameRandom::Range(6, 9));
    // With d at 6 and e at 90 the control points lie at 120 and 60 degrees, and their order sets
    // which way round the loop runs.
    const Vec2 a = from + Dir(e + 5 * d) * kLoopReach;
    const Vec2 b = from + Dir(e - 5 * d) * kLoopReach;
    bool aFirst = true;
    if (from.x < left) aFirst = true;
    else if (from.x > right) aFirst = false;
    else aFirst = GameRandom::Value() < 0.5f;
    c.c1 = aFirst ? a : b;
    c.c2 = aFirst ? b : a;
    return c;
  }
  const float r1 = GameRandom::Range(half / 2, half);
  c.c1 = from + Dir(60) * r1;
  float g = SignedAngle(c.c1 - from, target - from);
  // The second control point turns from the first one's 60 degrees towards the target by at least
  // 30: straight below, g is -150 and halves to -75; for a target at 70 degrees, 10 becomes 30.
  if (std::fabs(g) >= 60) g /= 2;
  else g = g > 0 ? 30.f : -30.f;
  const float r2 = GameRandom::Range(half, 2 * half);
  c.c2 = from + Dir(60 + g) * r2;
  return c;
}

// A path of 10 units takes 2.5 s unless kMinFlightSeconds is longer.
float FishFlyAnim::FlightSeconds(const Curve& curve) { return std::max(kMinFlightSeconds, curve.Length() / 4); }

float FishFlyAnim::FacingAngle(Vec2 at, Vec2 to) {
  float a = SignedAngle({0, 1}, to - at);
  if (a < 0) a += 180;
  return a;
}

GameObject* FishFlyAnim::Build(GameObject* parent) {
  GameObject* go = GameObject::Create("FishFlyAnim", parent ? parent->transform() : nullptr);
  auto* anim = go->AddComponent<FishFlyAnim>();
  anim->isAutoRecycle = false;  // it goes when it lands
  auto shape = [go](SpriteShape s, Vec2 at, Vec2 size, Color c, int order, float r = 0) {
    auto* sr = go->AddComponent<SpriteRenderer>(s, size, c, r);
    sr->offset = at;
    sr->sortingOrder = order;
  };
  // Nose up: wings across, a tail, a cockpit; sized for a cell of one unit.
  shape(SpriteShape::Quad, {0, -0.02f}, {0.62f, 0.18f}, Palette::PlaneWing, 0);
  shape(SpriteShape::Quad, {0, -0.26f}, {0.28f, 0.08f}, Palette::PlaneWing, 0);
  shape(SpriteShape::RoundedRect, {0, 0}, {0.16f, 0.62f}, Palette::PlaneBody, 1, 0.07f);
  shape(SpriteShape::Circle, {0, 0.16f}, {0.09f, 0.09f}, Palette::PlaneWindow, 2);
  return go;
}

void FishFlyAnim::PlayAnim(Vec2 from, Vec2 target, float originAngle, BrickBase* brick, std::function<void()> onComplete) {
  (void)originAngle;  // the curve is planned from the positions and the launching row
  brickBase = Weak<BrickBase>(brick);
  fromPosition = from;
  float left = -3, right = 3;
  if (Renderer* r = Renderer::Current()) {
    const Camera& cam = r->camera();
    const Vec2 size = cam.VisibleSize();
    left = cam.position.x - size.x / 2;
    right = cam.position.x + size.x / 2;
  }
  // Without a brick the row counts as 0, so a near target gets the downward loop.
  const Curve curve = PlanCurve(from, target, brick ? brick->posY : 0, left, right);
  visualizePath = {curve.from, curve.c1, curve.c2, curve.to};
  const Ease ease = GameRandom::Value() < 0.5f ? Ease::InOutSine : Ease::InOutQuad;
  Transform* t = transform();
  t->SetPosition({from.x, from.y, 0});
  Weak<FishFlyAnim> self(this);
  Sequence seq = Sequence::Create();
  seq.Append(DOLocalRotate(t, FacingAngle(from, curve.c2), kTurnSeconds));
  seq.Append(DOValue(0, 1, FlightSeconds(curve), [self, curve](float v) {
               FishFlyAnim* f = self.get();
               if (!f) return;
               const Vec2 p = curve.At(v);
               const Vec2 ahead = curve.At(std::min(1.f, v + 0.01f)) - curve.At(std::max(0.f, v - 0.01f));
               f->transform()->SetPosition({p.x, p.y, 0});
               // Measured from straight up because the shapes are drawn nose up; a zero step has
               // no direction, so the last rotation stays.
               if (ahead.SqrLength() > 0) f->transform()->SetLocalRotation(SignedAngle({0, 1}, ahead));
             }).SetEase(ease));
  seq.SetTarget(t);
  seq.OnComplete([self, onComplete] {
    // The callback runs first and may destroy the effect, hence the weak lookup after it.
    if (onComplete) onComplete();
    if (FishFlyAnim* f = self.get()) f->Recycle();
  });
}

void FishFlyAnim::Recycle() {
  BaseEffect::Recycle();
  if (TweenManager* tm = TweenManager::Find()) tm->Kill(transform(), false);
  if (BrickBase* b = brickBase.get())
    if (HitStick* stick = b->GetComponent<HitStick>()) Destroy(stick);
  // Cleared so that a second Recycle leaves the brick alone.
  brickBase = nullptr;
}
