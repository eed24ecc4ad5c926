/*
 * Shows the beam along the row, then damages the bricks there.
 */
#include "game/board/bricks/pickups/HorLaser.h"

#include "game/board/BrickZone.h"
#include "game/board/GameHelper.h"

void HorLaser::LaserInjure() {
  if (!zone) return;
  ShowBeam(true);
  InjureAll(GameHelper::GetAllBricksByRow(*zone, posY));
}
