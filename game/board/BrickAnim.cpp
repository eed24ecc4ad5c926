/*
 * Runs a brick's animation state as a name plus an optional expiry time. Hits and moves set a
 * timed state, which Update turns back into a newly chosen idle blend; death has no expiry. Update
 * also scales the face, if there is one.
 */
#include "game/board/BrickAnim.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/board/BrickRender.h"

namespace {
uint32_t nextObject = 0;
}

void BrickAnim::Awake() {
  render_ = GetComponent<BrickRender>();
  // The counter gives each brick its own seed, so bricks made together do not breathe in step.
  noiseSeed_ = 0x9E3779B9u * ++nextObject;
  breathPhase_ = Noise();
}

// Hashes the seed with a running count. The top 24 bits fit a float exactly, so the result lies in
// [0, 1).
float BrickAnim::Noise() {
  uint32_t z = noiseSeed_ + 0x6D2B79F5u * ++noiseCount_;
  z = (z ^ (z >> 15)) * (z | 1u);
  z ^= z + (z ^ (z >> 7)) * (z | 61u);
  z ^= z >> 14;
  return static_cast<float>(z >> 8) / static_cast<float>(1u << 24);
}

void BrickAnim::ResetAnim() {
  die = false;
  state = "Idle 0";
  stateUntil_ = -1;
  currentIdleTime = eng::Time::time();
  OnEnterIdle(-1);
}

void BrickAnim::OnEnterIdle(float weight) {
  if (weight < 0) weight = Noise();
  idleState = weight;
  state = weight < 0.5f ? "Idle 0" : "Idle 1";
  stateUntil_ = -1;
}

void BrickAnim::OnExitIdle() {
  idleState = -1;
  currentIdleTime = eng::Time::time();
}

void BrickAnim::OnInjured() {
  OnExitIdle();
  if (render_) render_->Flash();
  // A second hit inside the hit state does not restart it.
  if (state != "Injured") stateUntil_ = eng::Time::time() + kInjuredTime;
  state = "Injured";
}

void BrickAnim::OnMoveDown() {
  OnExitIdle();
  state = "MoveDown";
  stateUntil_ = eng::Time::time() + kMoveDownTime;
}

void BrickAnim::OnDie() {
  OnExitIdle();
  die = true;
  state = "Die";
  stateUntil_ = -1;
}

void BrickAnim::Update() {
  double now = eng::Time::time();
  if (stateUntil_ >= 0 && now >= stateUntil_ && (state == "Injured" || state == "MoveDown")) OnEnterIdle(-1);
  // Leaving idle restarts this clock, so the default 2 s outlasts both the 0.5 s move and the
  // shorter hit state.
  if (RandomIdle && !die && now - currentIdleTime > idleStateTime) {
    currentIdleTime = now;
    OnEnterIdle(-1);
  }
  if (face) {
    float s = 1.0f;
    if (!die) s += kBreathAmount * std::sin(2 * eng::kPi * (static_cast<float>(now) / kBreathPeriod + breathPhase_));
    face->SetLocalScale(eng::Vec3{1.0f, s, 1.0f});
  }
  // A face breathes and glances about with time; a brick without one shows nothing of its state.
  if (face && !die) eng::Engine::RequestNextFrame();
}
