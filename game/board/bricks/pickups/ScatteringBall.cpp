/*
 * Sends each ball that hits it off in a random upward direction. Injured redirects the ball from
 * the star's centre and sets used_, and OnBallsDown then removes a used star through OnDie.
 * InitInfo, ReturnMemento and DisableEvent clear used_, so the star stays until another ball hits
 * it.
 */
#include "game/board/bricks/pickups/ScatteringBall.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/IBoardGame.h"

void ScatteringBall::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  _injureResult = InjureResult{false};  // the ball bounces, in the direction the star gives
  used_ = false;
}

eng::Vec2 ScatteringBall::ScatterDirection() {
  // The integer range leaves out its upper end, so this draws 0 or 1 and both sides are equally
  // likely.
  bool left = GameRandom::Range(0, 2) == 0;
  float angle = left ? GameRandom::Range(kMinAngle, kMaxAngle) : GameRandom::Range(-kMaxAngle, -kMinAngle);
  // The turn is at most 45 degrees either way, so the upward part never falls below about 0.71.
  // The 3 degree minimum keeps a ball from leaving straight up.
  return eng::Vec2{0, 1}.Rotated(angle);
}

std::optional<InjureResult> ScatteringBall::Injured(const DamageInfo& info) {
  if (info.HitObj && state != EState::Die) {
    Game().RedirectBall(info.HitObj, eng::Vec2(transform()->position()), ScatterDirection());
    used_ = true;
  }
  return _injureResult;
}

void ScatteringBall::OnBallsDown(AppEvent&) {
  if (!used_ || state == EState::Die) return;
  // Cleared before the death, so a repeated event finds nothing to do.
  used_ = false;
  OnDie();
}

void ScatteringBall::OnDie() {
  // Used up, not destroyed: no points.
  DieWithoutScore();
}

void ScatteringBall::PlayDieAnimation() {
  if (zone) zone->RecycleBrick(this);
}

void ScatteringBall::ReturnMemento(const Memento& memento) {
  used_ = false;
  BrickBase::ReturnMemento(memento);
}

void ScatteringBall::BuildLook() {
  // A six-pointed star of three crossed bars on a soft disc.
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.8f, Palette::ScatterHalo);
  for (float deg : {0.f, 60.f, 120.f}) {
    eng::GameObject* arm = eng::GameObject::Create("Arm", Body()->transform());
    arm->transform()->SetLocalRotation(deg);
    BrickPainter::Quad(*brickRender, arm, {0, 0}, {0.14f, 0.78f}, Palette::ScatterStar);
  }
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.3f, Palette::ScatterStar);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.14f, Palette::White);
}
