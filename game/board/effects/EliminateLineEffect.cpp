/*
 * Draws a beam from two rounded bars, a wide glow under a narrow core, and fades them over kTime.
 * Play resets the clock and the rotation, so a shooter has to turn the beam after playing it. Show
 * works out the length afresh on each call, which lets a turn made after Play take effect at the
 * next Update.
 */
#include "game/board/effects/EliminateLineEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/framework/Palette.h"

eng::GameObject* EliminateLineEffect::Make(eng::GameObject* parent) {
  eng::GameObject* go = eng::GameObject::Create(kName, parent ? parent->transform() : nullptr);
  auto* fx = go->AddComponent<EliminateLineEffect>();
  fx->duration = kTime;
  fx->glow = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{1, 0.46f}, Palette::LaserGlow, 0.23f);
  fx->core = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{1, 0.14f}, Palette::LaserBeam, 0.07f);
  for (auto* s : {fx->glow, fx->core}) s->sortingLayer = BrickRender::kEffectSortingLayer;
  fx->core->sortingOrder = 1;
  return go;
}

void EliminateLineEffect::Play() {
  BaseEffect::Play();
  t_ = 0;
  transform()->SetLocalRotation(0);  // along the row unless the shooter turns it
  Show(1);
}

void EliminateLineEffect::Recycle() {
  // Cleared on the way back to the pool, so a reused beam is not taken for the line of its last
  // owner.
  owner = nullptr;
  BaseEffect::Recycle();
}

void EliminateLineEffect::Update() {
  t_ += eng::Time::deltaTime();
  Show(std::clamp(1.f - t_ / kTime, 0.f, 1.f));
  BaseEffect::Update();
}

void EliminateLineEffect::Show(float k) {
  // Long enough to cross the play area whichever way it runs, in cell units.
  float length = 1;
  // Without a zone, or with a cell size of zero, the beam stays one cell long and the division is
  // skipped.
  if (BrickZone* zone = BrickZone::Instance(); zone && zone->CellSize() > 0) {
    // The remainder folds the angle into -90 to 90, so opposite directions count alike: 180 gives
    // 0 and runs across, 270 gives -90 and runs up. An area 8 units wide with cells of 0.5 makes a
    // beam 16 cells long.
    bool across = std::abs(std::remainder(transform()->rotation(), 180.f)) < 45.f;
    length = (across ? zone->gameAreaSize.x : zone->gameAreaSize.y) / zone->CellSize();
  }
  glow->size.x = length;
  core->size.x = length;
  // The core narrows as it fades; the glow only fades.
  glow->color = Palette::LaserGlow.WithAlpha(Palette::LaserGlow.a * k);
  core->color = Palette::LaserBeam.WithAlpha(k);
  // Goes from 0.14, the height set in Make, down to 0.04.
  core->size.y = 0.04f + 0.1f * k;
  eng::Engine::RequestNextFrame();
}
