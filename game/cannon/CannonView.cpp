/*
 * Draws the cannon in rising sorting orders: base, barrel, hub, preview balls, then the ball
 * count. Base, hub and text use the cannon's own matrix, while the barrel uses that of pushPoint
 * and so turns alone when Character aims.
 */
#include "game/cannon/CannonView.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "game/cannon/BallPalette.h"
#include "game/cannon/CannonLayers.h"
#include "game/cannon/Character.h"
#include "game/framework/Palette.h"

using eng::Vec2;

void CannonView::Draw(eng::Renderer& renderer) {
  if (!character) character = GetComponent<Character>();
  if (!character) return;
  const eng::Affine2 cam = renderer.camera().WorldToScreenMatrix();
  const eng::Affine2 body = cam * transform()->localToWorld();
  const double now = eng::Time::time();

  eng::MeshBuilder& base = renderer.BeginItem(sortingLayer, sortingOrder, body);
  base.RoundedRect({-0.25f, -0.26f, 0.5f, 0.16f}, 0.07f, eng::Fill::Flat(Palette::CannonBase));

  eng::Transform* barrelT = character->pushPoint ? character->pushPoint : transform();
  eng::MeshBuilder& barrel = renderer.BeginItem(sortingLayer, sortingOrder + 1, cam * barrelT->localToWorld());
  eng::Color lit = eng::Color::Lerp(Palette::CannonBarrel, Palette::White, 0.3f);
  barrel.RoundedRect({-0.1f, -0.1f, 0.2f, 0.44f}, 0.09f, eng::Fill{Palette::CannonBarrel, lit, -0.1f, 0.34f});

  eng::MeshBuilder& hub = renderer.BeginItem(sortingLayer, sortingOrder + 2, body);
  hub.Circle({0, 0}, 0.13f, Palette::CannonBarrel);

  // Preview balls: this turn's in the muzzle, the next beside the base; during a colour swap each
  // jumps to the other's slot.
  const Vec2 slots[2] = {barrelT->TransformPoint(kMuzzleSlot), transform()->TransformPoint(kNextSlot)};
  const float radii[2] = {0.075f, 0.05f};
  const float p = character->translateProgress;
  eng::MeshBuilder& balls = renderer.BeginItem(sortingLayer, sortingOrder + 3, cam);
  // A ring behind the next colour tells that tapping the cannon swaps the two.
  if (character->changeBallBarVisible && p < 0) balls.Circle(slots[1], radii[1] + 0.025f, Palette::TextDim);
  for (int i = 0; i < 2 && i < static_cast<int>(character->previews.size()); ++i) {
    Vec2 at = slots[i];
    float r = radii[i];
    if (p >= 0) {
      Vec2 to = slots[(i + 1) % 2];
      // The ball going right arcs upwards and the other downwards, so they do not meet midway.
      float h = to.x > at.x ? 0.25f : -0.25f;
      // The factor 4p(1 - p) is 0 at both ends and 1 at p = 0.5, where the ball is 0.25 off the
      // straight path.
      at = Vec2::Lerp(at, to, p) + Vec2{0, h * 4 * p * (1 - p)};
      // The size changes along the way: halfway, both radii are 0.0625.
      r = radii[i] + (radii[(i + 1) % 2] - radii[i]) * p;
    }
    // TranslateRoutine refreshes the previews after the progress is back at -1, so each ball
    // crosses in its old colour and the slots then show the swapped ones without a jump.
    eng::Color c = BallPalette::Of(character->previews[i].color, now);
    if (BallPalette::MovesWithTime(character->previews[i].color)) eng::Engine::RequestNextFrame();
    balls.Circle(at, r, c);
    balls.Circle(at + Vec2{-r * 0.3f, r * 0.35f}, r * 0.35f, BallPalette::Highlight(c));
  }

  eng::TextRenderer::DrawString(renderer, sortingLayer, sortingOrder + 4, body, {0, -0.42f}, character->BallCountText(),
                                0.2f, true, false, eng::TextAlign::Center, Palette::TextDim);
}
