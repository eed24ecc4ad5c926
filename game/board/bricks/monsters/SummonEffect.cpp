#include "game/board/bricks/monsters/SummonEffect.h"

#include "game/framework/Palette.h"

eng::GameObject* SummonEffect::Make(eng::GameObject* parent) { return MakeBurst<SummonEffect>(kName, parent); }

void SummonEffect::Play() {
  BaseEffect::Play();
  // The object is scaled to one cell; the wisps rise from its lower edge and keep rising.
  const float s = transform()->localScale().x;
  particle->sizeMin = 0.08f * s;
  particle->sizeMax = 0.18f * s;
  particle->speedMin = 0.8f * s;
  particle->speedMax = 2.2f * s;
  particle->lifetimeMin = 0.5f;
  particle->lifetimeMax = 0.9f;
  particle->gravity = -2.5f * s;
  particle->direction = 90.0f;
  particle->spread = 70.0f;
  eng::Vec2 at = transform()->position().xy();
  at.y -= 0.4f * s;
  particle->Emit(10, at, Palette::SummonGlow);
  particle->Emit(6, at, Palette::Green);
}
