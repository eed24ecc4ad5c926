/*
 * Plays a widening ring and a spray of sparks from one object. Make builds both parts, Play
 * restarts the clock and emits the sparks once, and Update redraws the ring from the time passed.
 * The clock t_ belongs to the ring alone.
 */
#include "game/board/effects/AddBallEffect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickRender.h"
#include "game/framework/Palette.h"

eng::GameObject* AddBallEffect::Make(eng::GameObject* parent) {
  eng::GameObject* go = eng::GameObject::Create(kName, parent ? parent->transform() : nullptr);
  auto* fx = go->AddComponent<AddBallEffect>();
  fx->duration = 1.0f;  // the sparks outlive the ring
  fx->ring = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.3f, 0.3f}, Palette::AddBallRing);
  fx->ring->sortingLayer = BrickRender::kEffectSortingLayer;
  fx->particle = go->AddComponent<eng::ParticleSystem>();
  fx->particle->sortingLayer = BrickRender::kEffectSortingLayer;
  fx->particle->sortingOrder = 1;
  return go;
}

void AddBallEffect::Play() {
  BaseEffect::Play();
  t_ = 0;
  // Sizes, speeds and gravity are multiplied by the object's scale, so the spray keeps its
  // proportions at other cell sizes. They are set before Emit so that this burst uses them.
  float s = transform()->localScale().x;
  particle->sizeMin = 0.04f * s;
  particle->sizeMax = 0.08f * s;
  particle->speedMin = 1.0f * s;
  particle->speedMax = 2.5f * s;
  particle->gravity = 2.0f * s;
  particle->direction = 90;
  particle->spread = 140;
  particle->Emit(10, transform()->position().xy(), Palette::White);
}

void AddBallEffect::Update() {
  t_ += eng::Time::deltaTime();
  // The clamp holds the ring at its end state after kTime, fully faded, while the sparks live on.
  // At 0.3 s k is 0.5, which gives a diameter of 0.75 and an alpha of 0.4.
  float k = std::clamp(t_ / kTime, 0.f, 1.f);
  float d = 0.3f + 0.9f * k;
  ring->size = {d, d};
  ring->color = Palette::AddBallRing.WithAlpha(0.8f * (1 - k));
  eng::Engine::RequestNextFrame();
  BaseEffect::Update();
}
