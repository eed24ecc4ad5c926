#include "game/board/bricks/exploders/BombMonsterBrick.h"

#include "game/board/BrickAnim.h"
#include "game/board/bricks/exploders/BombBlast.h"
#include "game/board/bricks/exploders/BombPainter.h"

void BombMonsterBrick::BombOther() { BombBlast::KillAround(*this); }

void BombMonsterBrick::ShowDieEffect(eng::Vec3 position, float scale) { BombBlast::ShowDieEffect(position, scale); }

void BombMonsterBrick::BuildLook() {
  ZombieBrick::BuildLook();
  // The bomb sits on its head above the left eye, the fuse burning.
  eng::GameObject* face = anim && anim->face ? anim->face->gameObject() : Body();
  BombPainter::Draw(*brickRender, face, {-0.24f, 0.43f}, 0.26f);
}
