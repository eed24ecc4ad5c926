#include "game/board/bricks/mechanisms/Spring.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/GameHelper.h"

CellPos Spring::GetNextStepPosition(const BrickZone& zone, int x, int y, int step) {
  const int row = std::max(0, y - step);
  if (zone.InGrid(x, row) && !zone.GetBrickWithHolderBrick(x, row)) return {x, row};
  const int column = GameHelper::GetRandomEmptyByRow(zone, row);
  if (column < 0) return {x, y};
  return {column, row};
}

void Spring::JumpToTarget(BrickZone& zone, BrickBase* brick, int x, int y) {
  if (!brick || !zone.InGrid(x, y)) return;
  const CellPos from{brick->posX, brick->posY};
  // The target cell first: a holder there (an empty hole, another spring) takes the brick in.
  if (auto* holder = dynamic_cast<PlaceholderBrick*>(zone.GetBrick(x, y)))
    holder->InSideBrick = brick;
  else
    zone.SetBoardBrick(brick, x, y);
  // Then the old cell lets it go, if it still holds it.
  if (!(from.x == x && from.y == y)) {
    if (auto* holder = dynamic_cast<PlaceholderBrick*>(zone.GetBrick(from.x, from.y)); holder && holder != brick) {
      if (holder->InSideBrick == brick) holder->InSideBrick = nullptr;
    } else if (zone.GetBrick(from.x, from.y) == brick) {
      zone.SetBoardBrick(nullptr, from.x, from.y);
    }
  }
  brick->posX = x;
  brick->posY = y;
  brick->AutoSetSortLayer();
  // In the air until it lands: the cannon waits for it as for a step down.
  brick->isMoving = true;

  eng::Transform* t = brick->transform();
  const float scale = t->localScale().x;
  const eng::Vec3 target = zone.GetBrickPos(x, y);
  eng::Weak<BrickBase> weak(brick);
  eng::Weak<BrickZone> weakZone(&zone);
  const int game = zone.gameIndex;
  eng::Sequence seq = eng::Sequence::Create();
  seq.Append(eng::DOScale(t, scale * kGrowScale, kGrowTime))
      .Append(eng::DOScale(t, scale, kShrinkTime))
      .Insert(0, eng::DOJump(t, target, kJumpPower, 1, kJumpTime));
  seq.SetTarget(t).OnComplete([weak, weakZone, game, landedRow = y] {
    BrickZone* z = weakZone.get();
    BrickBase* b = weak.get();
    const bool alive = b && b->state != EState::Die && !b->inPool;
    if (alive) b->isMoving = false;
    if (!z || z->gameIndex != game) return;
    // A jumper that died in the air lands nowhere: the bottom row is asked as it is.
    if (!alive) {
      z->CheckGameEnd();
      return;
    }
    // Landed in a holder (a hole, another spring): it takes the brick as after a step down.
    if (auto* holder = dynamic_cast<PlaceholderBrick*>(z->GetBrick(b->posX, b->posY)); holder && holder->InSideBrick == b)
      holder->BrickEnter();
    z->CheckGameEnd(landedRow <= 0);
  });
}

void Spring::BrickEnter() {
  // At the end of the frame: the brick's step down has finished by then (its own turn action
  // included), so the jump is the last thing it does this turn and the cannon waits for its landing.
  eng::Weak<BrickBase> weakInside(InSideBrick);
  Timer::ScheduleEndOfFrame([this, weakInside] {
    BrickBase* inside = weakInside.get();
    if (!zone || state == EState::Die || !inside || InSideBrick != inside) return;
    // A big brick does not fit the jump: it stays on the spring.
    if (inside->SizeX > 1 || inside->SizeY > 1) return;
    const CellPos target = GetNextStepPosition(*zone, posX, posY, kJumpRows);
    if (target.x == posX && target.y == posY) return;
    JumpToTarget(*zone, inside, target.x, target.y);
    // Used: the spring goes without points.
    DieWithoutScore();
  }, this);
}

void Spring::BuildLook() {
  // A steel coil on a base plate, seen from the side.
  coil_ = Body();
  BrickPainter::Quad(*brickRender, coil_, {0, -0.36f}, {0.72f, 0.1f}, Palette::SpringPlate);
  for (int i = 0; i < 4; ++i) {
    const float y = -0.24f + 0.15f * static_cast<float>(i);
    BrickPainter::Quad(*brickRender, coil_, {0, y}, {0.5f, 0.07f}, Palette::SpringCoil);
    BrickPainter::Quad(*brickRender, coil_, {i % 2 == 0 ? 0.22f : -0.22f, y + 0.075f}, {0.07f, 0.15f},
                       Palette::SpringCoil);
  }
  BrickPainter::Quad(*brickRender, coil_, {0, 0.36f}, {0.58f, 0.1f}, Palette::SpringPlate);
}
