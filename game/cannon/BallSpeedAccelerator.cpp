/*
 * Times a volley while isWorking is set, raising the ball speed at 10 and again at 15 seconds; the
 * second step also starts a repeating check for abnormal balls. StartWork only sets the flag, so
 * Reset must come between volleys or the old timer and step carry over.
 */
#include "game/cannon/BallSpeedAccelerator.h"

#include "engine/core/Time.h"
#include "game/cannon/Character.h"

void BallSpeedAccelerator::Reset() {
  speedUpVisible = false;
  isWorking = false;
  speedUpTimer = 0;
  speedUpStep = 0;
  StopRoutine(endlessCheckRoutine);
  StopRoutine(hideRoutine);
}

void BallSpeedAccelerator::Update() {
  if (!isWorking) return;
  speedUpTimer += eng::Time::deltaTime();
  // One step per frame: a timer jumping from 9 to 16 takes this branch now and the next on the
  // following Update.
  if (speedUpTimer >= 10 && speedUpStep == 0) {
    speedUpStep = 1;
    SpeedUp(1.8f);
  } else if (speedUpTimer >= 15 && speedUpStep <= 1) {
    speedUpStep = 2;
    SpeedUp(2.2f);
    StopRoutine(endlessCheckRoutine);
    endlessCheckRoutine = StartRoutine(EndlessCheck());
  }
}

void BallSpeedAccelerator::SpeedUp(float rate) {
  speedUpVisible = true;
  if (character) character->UpBallSpeed(rate);
  // Without this stop, the earlier routine could hide the indicator before the new 1.5 seconds are
  // over.
  StopRoutine(hideRoutine);
  hideRoutine = StartRoutine(HideIndicator());
}

eng::Routine BallSpeedAccelerator::HideIndicator() {
  co_await eng::WaitSeconds{1.5f};
  speedUpVisible = false;
}

eng::Routine BallSpeedAccelerator::EndlessCheck() {
  // Only while balls fly: a volley left for the home screen must not keep a check (and frames) going.
  while (character && !character->work_Ball.empty()) {
    if (character) character->HandleAbnormalColliderBall();
    co_await eng::WaitSeconds{5};
  }
}
