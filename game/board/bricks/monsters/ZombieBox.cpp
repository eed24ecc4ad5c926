#include "game/board/bricks/monsters/ZombieBox.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/CrateLook.h"
#include "game/board/bricks/monsters/MonsterSpawn.h"

void ZombieBox::OnDie() {
  if (state == EState::Die) return;
  // The board's clear check inside the death sees the sub-entry and waits: a brick is about to take
  // the cell. Also when the box is cleared away without its effect, its zombie comes out, since the
  // level's goals counted it from the start.
  BrickBase::OnDie();
  if (!zone || !data.subBrick) return;
  MonsterSpawn::Release(*zone, *data.subBrick, posX, posY);
  // Now the released brick stands (or could not be made): the check the death skipped.
  CheckClearWithoutSubEntry();
}

void ZombieBox::ShowDieEffect(eng::Vec3 position, float scale) { CrateLook::ShowBurst(position, scale); }

void ZombieBox::BuildLook() {
  // A plank crate with a dark slot through which two eyes peer out.
  BrickBase::BuildLook();
  eng::GameObject* body = Body();
  frame_ = BrickPainter::Quad(*brickRender, body, {0, 0.2f}, {0.66f, 0.24f}, Palette::BoxStrap);
  BrickPainter::Quad(*brickRender, body, {0, 0.2f}, {0.54f, 0.14f}, Palette::BoxSlot);
  BrickPainter::Circle(*brickRender, body, {-0.12f, 0.2f}, 0.1f, Palette::BoxEyes);
  BrickPainter::Circle(*brickRender, body, {0.12f, 0.2f}, 0.1f, Palette::BoxEyes);
  for (float x : {-0.33f, 0.33f}) BrickPainter::Quad(*brickRender, body, {x, -0.1f}, {0.06f, 0.6f}, Palette::BoxStrap);
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.76f, {0, -0.2f});
}

void ZombieBox::ApplyLook() {
  // Wood when any ball breaks it, else the colour of the balls that do.
  if (brickRender && bodyShape)
    brickRender->SetTint(bodyShape, CrateLook::Tint(data.brickColor));
}
