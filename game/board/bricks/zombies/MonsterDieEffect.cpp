/*
 * Three circles on one object make up the puff, and all of their look comes from Animate, a
 * function of progress from 0 to 1. Make builds the object for reuse, and Play runs the progress
 * over kTime through an eased tween.
 */
#include "game/board/bricks/zombies/MonsterDieEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BrickRender.h"
#include "game/framework/Palette.h"

namespace {
// Where each puff drifts to (cells) as it swells.
constexpr eng::Vec2 kDrift[3] = {{-0.25f, 0.1f}, {0.25f, 0.15f}, {0, 0.35f}};
}  // namespace

eng::GameObject* MonsterDieEffect::Make(eng::GameObject* parent) {
  eng::GameObject* go = eng::GameObject::Create(kName, parent ? parent->transform() : nullptr);
  auto* fx = go->AddComponent<MonsterDieEffect>();
  fx->duration = kTime;
  for (auto*& p : fx->puffs_) {
    p = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.3f, 0.3f}, Palette::MonsterPuff);
    p->sortingLayer = BrickRender::kEffectSortingLayer;
  }
  // Progress 1 has zero alpha, so a newly made effect stays invisible until it is played. The
  // puffs must exist by now, since Animate uses them unchecked.
  fx->Animate(1);
  return go;
}

void MonsterDieEffect::Play() {
  BaseEffect::Play();
  PlayEasedOut(kTime, [this](float t) { Animate(t); });
}

void MonsterDieEffect::Animate(float t) {
  eng::Engine::RequestNextFrame();
  for (int i = 0; i < 3; ++i) {
    // The diameter grows from 0.25 to 0.7 cells; halfway it is 0.475, with half the drift and half
    // the alpha.
    float d = 0.25f + 0.45f * t;
    puffs_[i]->size = {d, d};
    puffs_[i]->offset = kDrift[i] * t;
    puffs_[i]->color = Palette::MonsterPuff.WithAlpha(Palette::MonsterPuff.a * (1 - t));
  }
}
