/*
 * Heals nearby goal bricks after a step down and flares a halo to show it. AfterMoveDown picks the
 * patients and starts the timer, Update fades the flare while it runs, and InitInfo returns the
 * halo to rest.
 */
#include "game/board/bricks/pickups/CureBrick.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/GameHelper.h"
#include "game/framework/CollectionHelper.h"

void CureBrick::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  // With the timer at zero Update leaves the halo alone, so a flare cut short has to be undone by
  // the tint here.
  glowLeft_ = 0;
  if (glow_) brickRender->SetTint(glow_, Palette::CureGlow);
}

void CureBrick::AfterMoveDown() {
  if (!zone || state == EState::Die) return;
  std::vector<BrickBase*> goals;
  for (BrickBase* b : GameHelper::GetNeighborBricks(*zone, posX, posY, 1))
    if (b != this && b->state != EState::Die && LevelDataUtils::IsGoal(b->Type)) goals.push_back(b);
  // Without a patient the timer stays as it is, so no flare starts.
  if (goals.empty()) return;
  for (BrickBase* b : CollectionHelper::GetRandomListItems(goals, kMaxPatients)) b->Cure(kBlood);
  glowLeft_ = kGlowTime;
}

void CureBrick::Update() {
  // The glow flares once after each cure and settles back.
  if (!glow_ || glowLeft_ <= 0) return;
  glowLeft_ -= eng::Time::deltaTime();
  // Clamping to zero makes the last frame land exactly on the resting alpha. With 0.3 s left k is
  // 0.5 and the alpha is twice its resting value, capped at 1.
  float k = std::max(0.f, glowLeft_ / kGlowTime);
  brickRender->SetTint(glow_, Palette::CureGlow.WithAlpha(std::min(1.f, Palette::CureGlow.a * (1 + 2 * k))));
  eng::Engine::RequestNextFrame();
}

void CureBrick::BuildLook() {
  // A soft green halo behind the tile and a white cross in its corner: it heals.
  glow_ = BrickPainter::Circle(*brickRender, Body(), {0, 0}, 1.25f, Palette::CureGlow);
  BrickBase::BuildLook();
  BrickPainter::Quad(*brickRender, Body(), {-0.27f, 0.27f}, {0.26f, 0.08f}, Palette::CureCross);
  BrickPainter::Quad(*brickRender, Body(), {-0.27f, 0.27f}, {0.08f, 0.26f}, Palette::CureCross);
}

void CureBrick::ApplyLook() {
  if (bodyShape) brickRender->SetTint(bodyShape, data.brickColor == BrickColor::None ? Palette::Cure : BrickPainter::BrickTint(data.brickColor));
}
