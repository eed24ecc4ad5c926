/*
 * Catches a ball that touches the sponge and sends it down to the cannon's line. Injured gathers
 * the positions and the cell size, DropFor works out the landing point and jump height from them
 * alone, and the game object carries out the drop.
 */
#include "game/board/bricks/shaped/SpongeBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/IBoardGame.h"
#include "game/cannon/BallBase.h"

void SpongeBrick::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  SetLifeTextVisible(false);
}

// Picks the landing side and jump power. With the sponge at (2, 5) and cell size 1, a ball at
// (2.3, 5.6) moving left is above 5.5, so it lands at x = 2 - 0.8 = 1.2 with power 2.
SpongeBrick::Drop SpongeBrick::DropFor(eng::Vec2 b, eng::Vec2 dir, eng::Vec2 s, float cellSize, float cannonY) {
  const float h = cellSize / 2;
  // A ball exactly on the centre line counts as left.
  float side = b.x - s.x > 0 ? 1.f : -1.f;
  float power = 2;
  if (b.y > s.y + h) {
    side = dir.x > 0 ? 1.f : -1.f;  // from above: it goes on the way it was moving
  } else if (b.y < s.y - h) {
    power = 1;  // from below
  }
  return {{s.x + side * kDropSide, cannonY}, power};
}

std::optional<InjureResult> SpongeBrick::Injured(const DamageInfo& info) {
  if (BallBase* ball = info.HitObj; ball && state != EState::Die) {
    eng::Vec2 s = transform()->position();
    // Without a zone the brick's own scale stands in for the cell size.
    float cell = zone ? zone->CellSize() : transform()->localScale().x;
    Drop d = DropFor(ball->transform()->position(), ball->GetMoveDirection(), s, cell, Game().CannonPosition().y);
    Game().DropBall(ball, d.to, d.jumpPower, kDropTime);
  }
  return BrickBase::Injured(info);
}

void SpongeBrick::BuildLook() {
  BrickBase::BuildLook();
  // Pores of several sizes, scattered so no two rows of them line up.
  const struct {
    eng::Vec2 c;
    float d;
  } pores[] = {{{-0.24f, 0.22f}, 0.17f}, {{0.16f, 0.28f}, 0.11f}, {{0.02f, 0.04f}, 0.2f},  {{-0.28f, -0.16f}, 0.12f},
               {{0.27f, -0.06f}, 0.14f}, {{-0.05f, -0.28f}, 0.1f}, {{0.22f, -0.3f}, 0.08f}, {{-0.1f, 0.33f}, 0.07f}};
  for (const auto& p : pores) BrickPainter::Circle(*brickRender, Body(), p.c, p.d, Palette::SpongeHole);
}

void SpongeBrick::ApplyLook() { brickRender->SetTint(bodyShape, Palette::Sponge); }
