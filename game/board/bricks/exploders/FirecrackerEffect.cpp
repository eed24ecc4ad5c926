/*
 * Throws a ring of small discs outwards, placing them by sprite offset on a single object. Build
 * makes them once and hides them, and Play moves them through Animate, which derives everything
 * from the progress value so that a replay starts clean.
 */
#include "game/board/bricks/exploders/FirecrackerEffect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BrickRender.h"
#include "game/framework/Palette.h"

using namespace eng;

GameObject* FirecrackerEffect::Build(GameObject* parent) {
  GameObject* go = GameObject::Create("FirecrackerEffect", parent ? parent->transform() : nullptr);
  auto* e = go->AddComponent<FirecrackerEffect>();
  e->duration = kTime;
  for (int i = 0; i < kSparks; ++i) {
    auto* s = go->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.2f, 0.2f}, i % 2 ? Palette::Gold : Palette::BombSpark);
    s->sortingLayer = BrickRender::kEffectSortingLayer;
    e->sparks_.push_back(s);
  }
  // The end pose has alpha 0, which keeps the sparks hidden until Play.
  e->Animate(1);
  return go;
}

void FirecrackerEffect::Play() {
  BaseEffect::Play();
  PlayEasedOut(kTime, [this](float t) { Animate(t); });
}

void FirecrackerEffect::Animate(float t) {
  Engine::RequestNextFrame();
  for (int i = 0; i < static_cast<int>(sparks_.size()); ++i) {
    // Shares the full circle, in radians, evenly: 8 sparks stand 45 degrees apart.
    float a = 6.2831853f * i / sparks_.size();
    // The ring widens from 0.15 to 0.9 while each spark shrinks from 0.24 to 0.02.
    float r = 0.15f + 0.75f * t;
    SpriteRenderer* s = sparks_[i];
    s->offset = {std::cos(a) * r, std::sin(a) * r};
    float d = 0.22f * (1 - t) + 0.02f;
    s->size = {d, d};
    s->color.a = 1 - t;
  }
}
