/*
 * Play sizes the sparks by the object's scale and emits them afresh, and Recycle forgets what they
 * belonged to.
 */
#include "game/framework/effects/BrickInjureEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void BrickInjureEffect::Play() {
  BaseEffect::Play();
  if (!particle) return;
  const float unit = transform()->localScale().x;
  particle->sizeMin = unit * 0.05f;
  particle->sizeMax = unit * 0.09f;
  particle->speedMin = unit * 1.5f;
  particle->speedMax = unit * 3.0f;
  particle->gravity = unit * 4.0f;
  particle->lifetimeMin = 0.15f;
  particle->lifetimeMax = 0.3f;
  // Squares left from an earlier Play would otherwise add to the new kSparks.
  particle->Clear();
  particle->Emit(kSparks, transform()->position().xy(), color);
}

void BrickInjureEffect::Recycle() {
  // A reused effect must not still point at its former owner.
  owner = nullptr;
  BaseEffect::Recycle();
}
