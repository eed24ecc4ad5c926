#include "game/board/BrickAnim.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/board/BoardDeps.h"
#include "game/board/BrickRender.h"

void BrickAnim::Awake() {
  render_ = GetComponent<BrickRender>();
  breathPhase_ = GameRandom::Range(0.f, 1.f);
}

void BrickAnim::ResetAnim() {
  die = false;
  state = "Idle 0";
  stateUntil_ = -1;
  currentIdleTime = eng::Time::time();
  OnEnterIdle(-1);
}

void BrickAnim::OnEnterIdle(float weight) {
  if (weight < 0) weight = GameRandom::Range(0.f, 1.f);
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
  if (RandomIdle && !die && now - currentIdleTime > idleStateTime) {
    currentIdleTime = now;
    OnEnterIdle(-1);
  }
  if (face) {
    float s = 1.0f;
    if (!die) s += kBreathAmount * std::sin(2 * eng::kPi * (static_cast<float>(now) / kBreathPeriod + breathPhase_));
    face->SetLocalScale(eng::Vec3{1.0f, s, 1.0f});
  }
}
