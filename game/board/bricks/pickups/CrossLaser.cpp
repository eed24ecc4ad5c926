/*
 * Shows both beams first, then damages; the row is looked up only after the column's hits are
 * done.
 */
#include "game/board/bricks/pickups/CrossLaser.h"

#include "game/board/BrickZone.h"
#include "game/board/GameHelper.h"

void CrossLaser::LaserInjure() {
  if (!zone) return;
  ShowBeam(false);
  ShowBeam(true);
  InjureAll(GameHelper::GetAllBricksByColumn(*zone, posX));
  InjureAll(GameHelper::GetAllBricksByRow(*zone, posY));
}
