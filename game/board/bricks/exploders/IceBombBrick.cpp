/*
 * An ice bomb dies like a plain brick, then puts a freeze on its neighbours instead of killing
 * them. OnDie notes the game it died in, and AfterDie freezes only if the board is still in that
 * game.
 */
#include "game/board/bricks/exploders/IceBombBrick.h"

#include <algorithm>
#include <memory>

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/FreezeAction.h"

// The mark is set before the base call and just on the first death, so a repeated call in a later
// game cannot renew it.
void IceBombBrick::OnDie() {
  if (state != EState::Die) deathMark_.Mark(zone);
  BrickBase::OnDie();
}

// The base finishes the bomb's own removal first; Freeze still uses its zone and cell afterwards.
void IceBombBrick::AfterDie() {
  BrickBase::AfterDie();
  if (deathMark_.Current(zone)) Freeze();
}

void IceBombBrick::ShowDieEffect(eng::Vec3 position, float scale) {
  GameEffectManager::Instance().ShowEffect("IceBrickDieEffect", position, scale);
}

void IceBombBrick::Freeze() {
  if (!zone) return;
  std::vector<BrickBase*> done;
  for (int y = posY - 1; y <= posY + 1; ++y)
    for (int x = posX - 1; x <= posX + 1; ++x) {
      BrickBase* b = zone->GetBrickWithHolderBrick(x, y);
      // The position test also spares a different brick that sits at the bomb's own cell, which
      // the pointer test would let through.
      if (!b || b == this || (b->posX == posX && b->posY == posY)) continue;
      if (std::find(done.begin(), done.end(), b) != done.end()) continue;
      // Noted before the checks below, so a brick found again through another cell is passed over
      // whether it froze or not.
      done.push_back(b);
      if (!b->CanBeAttack() || dynamic_cast<IceBombBrick*>(b) || b->SizeX > 1 || b->SizeY > 1) continue;
      // The action is handed over to the brick, which carries it from here on.
      b->AppendStateAction(std::make_unique<FreezeAction>(b, kFreezeTurns));
    }
}

void IceBombBrick::BuildLook() {
  BrickBase::BuildLook();
  // A round ice bomb: a pale blue shell with a snowflake of three crossed bars and a fuse.
  eng::GameObject* body = Body();
  BrickPainter::Circle(*brickRender, body, {0, -0.02f}, 0.62f, Palette::IceBombShell);
  BrickPainter::Quad(*brickRender, body, {0.16f, 0.3f}, {0.14f, 0.1f}, Palette::IceBombShell);
  BrickPainter::Quad(*brickRender, body, {0.24f, 0.38f}, {0.05f, 0.12f}, Palette::BombFuse);
  BrickPainter::Circle(*brickRender, body, {0.27f, 0.45f}, 0.11f, Palette::BombSpark);
  // Three bars turned 60 degrees apart cross at the shell's centre and give the flake six arms.
  // Each needs its own object because the turn is set on the transform.
  for (float a : {0.f, 60.f, -60.f}) {
    eng::GameObject* bar = eng::GameObject::Create("Flake", body->transform());
    bar->transform()->SetLocalPosition({0, -0.02f, 0});
    bar->transform()->SetLocalRotation(a);
    BrickPainter::Quad(*brickRender, bar, {0, 0}, {0.46f, 0.05f}, Palette::IceHighlight);
  }
  if (lifeText) BrickPainter::StyleNumber(*lifeText, BrickPainter::kNumberHeight * 0.8f);
}
