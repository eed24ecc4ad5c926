/*
 * Draws the active balls of the character's work_Ball through a single mesh builder item, so they
 * share one sorting position and one world-to-screen matrix. Each ball is a stack of circles whose
 * extras depend on its species, and a colour that changes with time makes the drawing ask the
 * engine for another frame.
 */
#include "game/cannon/BallBatchRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/BallPalette.h"
#include "game/cannon/Character.h"
#include "game/framework/Palette.h"

void BallBatchRenderer::Draw(eng::Renderer& renderer) {
  Character* c = character ? character : Character::Instance();
  if (!c || c->work_Ball.empty()) return;
  const double now = eng::Time::time();
  eng::MeshBuilder& mb = renderer.BeginItem(sortingLayer, sortingOrder, renderer.camera().WorldToScreenMatrix());
  for (BallBase* b : c->work_Ball) {
    if (!b->gameObject()->activeInHierarchy()) continue;
    eng::Vec2 p = b->transform()->position();
    float r = b->spriteSize * 0.5f;
    const BallSpecies species = b->ballSpecies;
    eng::Color col = species == BallSpecies::Sleep ? Palette::SleepBall : BallPalette::Of(b->GetBrickColor(), now);
    // A sleep ball is drawn in a fixed colour, so it needs no further frame even if its brick
    // colour is Rainbow.
    if (species != BallSpecies::Sleep && BallPalette::MovesWithTime(b->GetBrickColor())) eng::Engine::RequestNextFrame();
    if (species == BallSpecies::DamageDeeper) mb.Circle(p, r * 1.3f, Palette::HeavyBallRim);
    mb.Circle(p, r, col);
    mb.Circle(p + eng::Vec2{-r * 0.3f, r * 0.35f}, r * 0.35f, BallPalette::Highlight(col));
    if (species == BallSpecies::Lightning) mb.Circle(p, r * 0.45f, Palette::LightningBallCore);
    if (species == BallSpecies::Sleep) mb.Circle(p + eng::Vec2{r * 0.2f, -r * 0.2f}, r * 0.3f, Palette::SleepBallMark);
  }
}
