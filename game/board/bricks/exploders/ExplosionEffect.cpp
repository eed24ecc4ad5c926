/*
 * Draws a blast as three stacked discs whose sizes and opacity depend on a single progress value.
 * Build makes the discs and leaves them invisible; Play then runs the progress through Animate,
 * which sets the whole look afresh each time, so the object can be played again.
 */
#include "game/board/bricks/exploders/ExplosionEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BrickRender.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {

SpriteRenderer* Disc(GameObject* on, Color c, int order) {
  auto* s = on->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{1, 1}, c);
  s->sortingLayer = BrickRender::kEffectSortingLayer;
  s->sortingOrder = order;
  return s;
}

// Scales the colour's own alpha, so a half-transparent palette colour stays fainter than a solid
// one during the fade.
Color WithAlpha(Color c, float a) {
  c.a *= a;
  return c;
}

}  // namespace

GameObject* ExplosionEffect::Build(GameObject* parent, float reach, bool icy) {
  GameObject* go = GameObject::Create("ExplosionEffect", parent ? parent->transform() : nullptr);
  auto* e = go->AddComponent<ExplosionEffect>();
  e->duration = kTime;
  e->reach_ = reach;
  e->fireColor_ = icy ? Palette::IceBombShell : Palette::BlastFire;
  e->haloColor_ = icy ? Palette::Ice : Palette::BlastRing;
  // The halo: a wide faint disc under the fireball.
  e->ring_ = Disc(go, Palette::BlastRing, 0);
  e->fire_ = Disc(go, Palette::BlastFire, 2);
  e->flash_ = Disc(go, Palette::White, 3);
  // At t = 1 all three discs have alpha 0, so nothing shows before Play. This also replaces the
  // creation colours with the fire and halo colours chosen above.
  e->Animate(1);
  return go;
}

void ExplosionEffect::Play() {
  BaseEffect::Play();
  PlayEasedOut(kTime, [this](float t) { Animate(t); });
}

// With a reach of 3 the fire grows from 1.05 to 2.7 and the halo from 1.5 to 3.3, while the flash
// shrinks from 1.5 to nothing.
void ExplosionEffect::Animate(float t) {
  Engine::RequestNextFrame();
  float fade = 1 - t;
  auto size = [](SpriteRenderer* s, float d) { s->size = {d, d}; };
  size(fire_, reach_ * (0.35f + 0.55f * t));
  fire_->color = WithAlpha(fireColor_, fade);
  size(flash_, reach_ * 0.5f * (1 - t));
  flash_->color = WithAlpha(Palette::White, fade);
  size(ring_, reach_ * (0.5f + 0.6f * t));
  ring_->color = WithAlpha(haloColor_, fade * 0.8f);
}
