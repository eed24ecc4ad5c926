/*
 * Throws a box's splinters from its centre in two colours. Make leaves the set-up to the shared
 * burst builder, and Play scales the particle settings before it emits.
 */
#include "game/board/effects/BoxExplosionEffect.h"

#include "game/framework/Palette.h"

eng::GameObject* BoxExplosionEffect::Make(eng::GameObject* parent) { return MakeBurst<BoxExplosionEffect>(kName, parent); }

void BoxExplosionEffect::Play() {
  BaseEffect::Play();
  // The object is scaled to one cell; the burst follows it.
  float s = transform()->localScale().x;
  particle->sizeMin = 0.12f * s;
  particle->sizeMax = 0.24f * s;
  particle->speedMin = 3.0f * s;
  particle->speedMax = 6.0f * s;
  particle->gravity = 14.0f * s;
  eng::Vec2 at = transform()->position().xy();
  // Both emits share the settings above, so the twelve splinters differ by group only in colour:
  // two of wood to one of strap.
  particle->Emit(8, at, Palette::Box);
  particle->Emit(4, at, Palette::BoxStrap);
}
