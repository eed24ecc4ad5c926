/*
 * Kills the bricks of the lowest rows in one go, once the scene, the stock, the table's argument
 * and the board's contents have all been checked, so a refused use leaves the board untouched.
 */
#include "game/meta/prop/BombLinePropHandle.h"

#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/cannon/Character.h"
#include "game/framework/SoundHelper.h"

EPropUseState BombLinePropHandle::Handle(int id) {
  BrickZone* zone = BrickZone::Instance();
  if (!Character::Instance() || !zone) return EPropUseState::ContextError;
  if (Stock(id) <= 0) return EPropUseState::PropLack;
  auto rows = Arg(id, 1, kMaxRows);
  if (!rows) return EPropUseState::ArgError;
  // A board with nothing to blow up would spend the prop for nothing.
  bool any = false;
  // Once one brick qualifies, the short circuit skips the call for the rest.
  for (BrickBase* b : zone->AllBricks()) any = any || b->CanBeAttack();
  if (!any) return EPropUseState::ContextError;
  zone->BombLine(*rows);
  SoundHelper::Play("bomb_line_prop");
  return EPropUseState::Finish;
}
