/*
 * Builds the bomb from plain shapes and flies it with tweens that share its transform as target.
 * Throw starts the scaling and the movement together, and the end of the movement bursts the bomb,
 * recycles it and tells the caller. The flying_ flag marks a flight in progress, so a bomb
 * disabled in mid-air never reports a landing.
 */
#include "game/board/bricks/monsters/ThrownBomb.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/board/BrickRender.h"
#include "game/framework/GameEffectManager.h"
#include "game/framework/Palette.h"
#include "game/framework/SoundHelper.h"

using namespace eng;

namespace {

// The shapes are renderers on one object, set apart by offset, so scaling its transform scales the
// whole bomb; a higher order draws on top.
void Shape(GameObject* on, SpriteShape shape, Vec2 centre, float size, Color c, int order) {
  auto* s = on->AddComponent<SpriteRenderer>(shape, Vec2{size, size}, c);
  s->offset = centre;
  s->sortingLayer = BrickRender::kEffectSortingLayer;
  s->sortingOrder = order;
}

}  // namespace

GameObject* ThrownBomb::Build(GameObject* parent) {
  GameObject* go = GameObject::Create(kName, parent ? parent->transform() : nullptr);
  auto* bomb = go->AddComponent<ThrownBomb>();
  bomb->isAutoRecycle = false;  // it goes when it lands
  // A round black bomb with a shine and a burning fuse, one unit across before scaling.
  Shape(go, SpriteShape::Circle, {0, 0}, 1.0f, Palette::BombShell, 0);
  Shape(go, SpriteShape::Circle, {-0.18f, 0.18f}, 0.26f, Palette::BombShine, 1);
  Shape(go, SpriteShape::Quad, {0.3f, 0.42f}, 0.22f, Palette::BombShell, 1);
  Shape(go, SpriteShape::Circle, {0.46f, 0.6f}, 0.26f, Palette::BombSpark, 2);
  Shape(go, SpriteShape::Circle, {0.46f, 0.6f}, 0.12f, Palette::White, 3);
  return go;
}

Vec2 ThrownBomb::FlightPoint(Vec2 from, Vec2 to, float t) {
  // The arc is zero at both ends and peaks in the middle: t = 0.25 gives 0.6 * 4 * 0.25 * 0.75 =
  // 0.45, and t = 0.5 gives the full 0.6.
  const float arc = kArcHeight * 4 * t * (1 - t);
  return from + (to - from) * t + Vec2{0, arc};
}

void ThrownBomb::Throw(Vec2 from, std::function<Vec2()> target, float size, std::function<void()> onLanded) {
  flying_ = true;
  Transform* t = transform();
  t->SetPosition({from.x, from.y, 0});
  t->SetLocalScale(size);
  Weak<ThrownBomb> self(this);
  // The callbacks hold weak handles, since the bomb may be destroyed before a tween ends.
  DOScale(t, size * kRiseScale, kFlightTime / 2).SetEase(Ease::OutSine).SetTarget(t).OnComplete([self, size] {
    if (ThrownBomb* b = self.get())
      DOScale(b->transform(), size * kFallScale, kFlightTime / 2).SetEase(Ease::InSine).SetTarget(b->transform());
  });
  DOValue(0, 1, kFlightTime, [self, from, target](float v) {
    if (ThrownBomb* b = self.get()) {
      const Vec2 p = FlightPoint(from, target(), v);
      b->transform()->SetPosition({p.x, p.y, 0});
    }
  })
      .SetEase(Ease::Linear)
      .SetTarget(t)
      .OnComplete([self, target, size, onLanded] {
        ThrownBomb* b = self.get();
        if (!b || !b->flying_) return;
        // Cleared before Recycle, so an OnDisable during recycling returns at once instead of
        // killing tweens from inside their own callback.
        b->flying_ = false;
        const Vec2 at = target();
        GameEffectManager::Instance().ShowEffect("BombDieEffect", {at.x, at.y, 0}, size);
        SoundHelper::Play("bomb_die");
        b->Recycle();
        if (onLanded) onLanded();
      });
}

void ThrownBomb::OnDisable() {
  // Taken off mid-flight (a restart): it lands nowhere.
  if (!flying_) return;
  flying_ = false;
  // One Kill by target covers both the scaling and the movement.
  if (TweenManager* tm = TweenManager::Find()) tm->Kill(transform(), false);
}
