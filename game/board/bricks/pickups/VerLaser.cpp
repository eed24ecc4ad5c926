/*
 * Shows the beam along the column, then damages the bricks there.
 */
#include "game/board/bricks/pickups/VerLaser.h"

#include "game/board/BrickZone.h"
#include "game/board/GameHelper.h"

void VerLaser::LaserInjure() {
  if (!zone) return;
  ShowBeam(false);
  InjureAll(GameHelper::GetAllBricksByColumn(*zone, posX));
}
