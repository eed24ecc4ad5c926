#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/BrickRender.h"
#include "game/framework/BaseEffect.h"

// An effect that is one burst of particles over the bricks, lasting a second; the kind sets its
// particles up and emits them as it plays.
class ParticleBurstEffect : public BaseEffect {
 public:
  eng::ParticleSystem* particle = nullptr;

 protected:
  // The effect object of kind T (one derived from this) with its particle system.
  template <class T>
  static eng::GameObject* MakeBurst(const char* name, eng::GameObject* parent) {
    eng::GameObject* go = eng::GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* fx = go->AddComponent<T>();
    fx->duration = 1.0f;
    fx->particle = go->AddComponent<eng::ParticleSystem>();
    fx->particle->sortingLayer = BrickRender::kEffectSortingLayer;
    return go;
  }
};
