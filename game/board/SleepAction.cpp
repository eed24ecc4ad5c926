/*
 * Puts a brick in the Freeze state and counts lifeTime down by one an update, then sets it to Idle
 * unless its state has changed meanwhile.
 */
#include "game/board/SleepAction.h"

#include "game/board/BrickBase.h"

void SleepAction::Do() { brickBase->state = EState::Freeze; }

void SleepAction::Update() {
  lifeTime -= 1;
  if (lifeTime <= 0) Disable();
}

void SleepAction::Disable() {
  IsDisable = true;
  if (brickBase->state == EState::Freeze) brickBase->state = EState::Idle;
}
