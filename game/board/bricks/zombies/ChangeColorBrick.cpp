/*
 * Gives a zombie a new colour on each step down and covers the change with a shimmer. MoveDown
 * picks the colour and starts the shimmer, LateUpdate runs it, and AfterMoveDown ends it, fires
 * the beam and refreshes the skin. The playing_ flag ties these together: ShowGrid sets it, and
 * ApplyLook reads it to dim the body and hide the badge.
 */
#include "game/board/bricks/zombies/ChangeColorBrick.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/bricks/zombies/ColorBeamEffect.h"

namespace {
constexpr float kTile = BrickPainter::kBodySize / ChangeColorBrick::kGrid;

// A look-only shuffle: what the player sees never draws on the game's random source.
uint32_t NextLook(uint32_t& s) {
  // Unsigned arithmetic wraps on overflow, which this generator relies on. The low bits of such a
  // sequence repeat quickly, so the shift drops them.
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}
}  // namespace

void ChangeColorBrick::BuildSkinLayer() {
  bgRenderer = bodyShape;
  for (int i = 0; i < kGrid * kGrid; ++i) {
    // Column and row run from -1 to 1 about the centre: tile 5 has column 2 and row 1, so it sits
    // one tile right at mid height.
    float x = (i % kGrid - 1) * kTile, y = (i / kGrid - 1) * kTile;
    auto* tile = Body()->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{kTile * 0.94f, kTile * 0.94f},
                                                            Palette::Colourless, 0.06f);
    tile->offset = {x, y};
    // Tiles start out transparent; ShowGrid changes their alpha later.
    brickRender->SetTint(tile, Palette::Colourless.WithAlpha(0));
    gridFrameGroup[i] = tile;
  }
  for (int i = 0; i < 4; ++i) {
    badge_[i] = BrickPainter::Quad(*brickRender, Body(), {0.26f + (i % 2) * 0.09f, 0.34f + (i / 2) * 0.09f}, {0.08f, 0.08f},
                                   Palette::BrickColours[i]);
  }
}

void ChangeColorBrick::InitInfo(const BrickData& info) {
  playing_ = false;
  ZombieBrick::InitInfo(info);
  // Each tile runs through the colours in its own order.
  lookSeed_ = 0x2545F491u * static_cast<uint32_t>(id + 1);
  for (auto& frames : gridFrameAnimation) {
    for (int k = 0; k < 5; ++k) frames[k] = k;
    // A Fisher-Yates shuffle: each place swaps with itself or an earlier one, so every colour
    // index stays in the list exactly once.
    for (int k = 4; k > 0; --k) std::swap(frames[k], frames[NextLook(lookSeed_) % (k + 1)]);
  }
  ShowGrid(false);
}

void ChangeColorBrick::MoveDown(CellPos next, std::function<void()> onComplete) {
  // Worked out before the base call, so a change to posY there cannot affect it. Going from row 5
  // to 4 is down; a move up or sideways is not.
  const bool down = next.y < posY;
  ZombieBrick::MoveDown(next, std::move(onComplete));
  if (!down) return;  // pulled back up by a revive: no step of its own
  // With None the old colour stays, but the shimmer still plays.
  if (BrickColor c = RandomChangeColor(); c != BrickColor::None) data.brickColor = c;
  playStart_ = eng::Time::time();
  ShowGrid(true);
}

void ChangeColorBrick::AfterMoveDown() {
  ZombieBrick::AfterMoveDown();
  ShowGrid(false);
  GameEffectManager::Instance().ShowEffect(ColorBeamEffect::Name(data.brickColor), transform()->position(),
                                           transform()->localScale().x);
  UpdateSkin();
}

void ChangeColorBrick::ReturnMemento(const Memento& memento) {
  ShowGrid(false);
  ZombieBrick::ReturnMemento(memento);
  UpdateSkin();
}

void ChangeColorBrick::ApplyLook() {
  ZombieBrick::ApplyLook();
  if (bgRenderer) brickRender->SetTint(bgRenderer, BrickPainter::BrickTint(data.brickColor).WithAlpha(playing_ ? 0.35f : 1.0f));
  for (int i = 0; i < 4; ++i)
    if (badge_[i]) brickRender->SetTint(badge_[i], Palette::BrickColours[i].WithAlpha(playing_ ? 0 : 1.0f));
}

void ChangeColorBrick::ShowGrid(bool on) {
  playing_ = on;
  if (!brickRender) return;
  // Changes the alpha alone, so each tile keeps its last colour. ApplyLook follows because body
  // and badge depend on playing_.
  for (auto* tile : gridFrameGroup)
    if (tile) brickRender->SetTint(tile, brickRender->TintOf(tile).WithAlpha(on ? 1.0f : 0.0f));
  ApplyLook();
}

void ChangeColorBrick::LateUpdate() {
  ZombieBrick::LateUpdate();
  if (!playing_ || !brickRender) return;
  // At 0.2 seconds this is 0.2 / 0.07, cut to frame 2. Tile 4 then shows entry (2 + 4) % 5 = 1 of
  // its own list.
  int frame = static_cast<int>((eng::Time::time() - playStart_) / kFrameTime);
  for (int i = 0; i < kGrid * kGrid; ++i) {
    const auto& frames = gridFrameAnimation[i];
    brickRender->SetTint(gridFrameGroup[i], Palette::BrickColours[frames[(frame + i) % 5]]);
  }
  // Keeps frames coming for as long as the shimmer plays.
  eng::Engine::RequestNextFrame();
}
