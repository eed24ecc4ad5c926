#include "game/board/bricks/monsters/JumpMonster.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/mechanisms/Spring.h"

void JumpMonster::AfterMoveDown() {
  ZombieBrick::AfterMoveDown();
  // A big jumper would leave its other cells behind: it only walks.
  if (!zone || state == EState::Die || SizeX > 1 || SizeY > 1) return;
  const CellPos target = Spring::GetNextStepPosition(*zone, posX, posY, Spring::kJumpRows);
  if (target.x == posX && target.y == posY) return;
  Spring::JumpToTarget(*zone, this, target.x, target.y);
}

void JumpMonster::BuildLook() {
  ZombieBrick::BuildLook();
  // Two coiled springs for feet under the body, and raised brows: always about to leap.
  eng::GameObject* body = Body();
  for (float x : {-0.3f, 0.3f}) {
    for (int i = 0; i < 3; ++i)
      BrickPainter::Quad(*brickRender, body, {x, -0.3f - 0.06f * static_cast<float>(i)}, {0.18f, 0.04f},
                         Palette::SpringCoil);
  }
  for (float x : {-0.18f, 0.18f}) BrickPainter::Quad(*brickRender, body, {x, 0.37f}, {0.2f, 0.05f}, Palette::Pupil);
}
