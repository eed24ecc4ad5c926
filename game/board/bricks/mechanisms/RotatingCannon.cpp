/*
 * Turns a barrel with game time and sends a ball that touches the brick out along it. BuildLook
 * makes the two transforms the rest relies on: the barrel, which Update turns and Aim reads, and
 * the port, where Injured puts the ball. Injured also sets isUsed, which OnBallsDown reads at the
 * turn end to remove the cannon.
 */
#include "game/board/bricks/mechanisms/RotatingCannon.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"
#include "game/framework/SoundHelper.h"

void RotatingCannon::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  _injureResult = InjureResult{false};
  isUsed = false;
  // A brick set up again starts with its barrel upright, not at the angle it last had.
  if (cannonTransform) cannonTransform->SetLocalRotation(0);
}

eng::Vec2 RotatingCannon::Aim() const {
  return cannonTransform ? cannonTransform->up() : eng::Vec2{0, 1};
}

void RotatingCannon::Update() {
  const float dt = eng::Time::deltaTime();
  // Returning here also skips the frame request below, so a paused cannon keeps nothing awake.
  if (!cannonTransform || state == EState::Die || dt <= 0) return;
  // Game time: the same turn in every run, held while the game is paused.
  float a = cannonTransform->localRotation() + kTurnSpeed * dt;
  // At 359 degrees a frame of 0.02 s adds 1.8, giving 360.8, which wraps to 0.8. One subtraction
  // is enough for frames shorter than 4 s.
  if (a >= 360.f) a -= 360.f;
  cannonTransform->SetLocalRotation(a);
  eng::Engine::RequestNextFrame();
}

std::optional<InjureResult> RotatingCannon::Injured(const DamageInfo& info) {
  if (state == EState::Die) return InjureResult{true};
  // Damage that comes without a ball has nothing to redirect and does not use the cannon up.
  if (!info.HitObj) return _injureResult;
  SoundHelper::MonsterHit();
  eng::Vec2 from = port ? eng::Vec2(port->position()) : eng::Vec2(transform()->position());
  Game().RedirectBall(info.HitObj, from, Aim());
  // Only marked here: the cannon stays to serve further balls until the turn end.
  isUsed = true;
  if (brickRender) brickRender->Flash();
  return _injureResult;
}

void RotatingCannon::OnBallsDown(AppEvent&) {
  if (isUsed && state != EState::Die) OnDie();
}

void RotatingCannon::OnDie() {
  // Used up, not destroyed: no points.
  DieWithoutScore();
}

void RotatingCannon::ReturnMemento(const Memento& memento) {
  // Left set, it would remove the restored cannon at the next turn end even if no ball had touched
  // it.
  isUsed = false;
  BrickBase::ReturnMemento(memento);
}

void RotatingCannon::BuildLook() {
  // A round turret on a square plate; the barrel, a rounded bar with a dark mouth, turns on it.
  bodyShape = BrickPainter::Body(*brickRender, Body(), Palette::Iron);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.62f, Palette::CannonTurret);
  eng::GameObject* barrel = eng::GameObject::Create("Barrel", Body()->transform());
  cannonTransform = barrel->transform();
  // The bar's lower end sits at the pivot (0.2 - 0.42 / 2 = -0.01), so it swings round the
  // turret's centre.
  BrickPainter::Quad(*brickRender, barrel, {0, 0.2f}, {0.2f, 0.42f}, Palette::CannonBarrel);
  BrickPainter::Circle(*brickRender, barrel, {0, 0.4f}, 0.14f, Palette::CannonMuzzle);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.3f, Palette::CannonBarrel);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.12f, Palette::CannonTurret);
  eng::GameObject* mouth = eng::GameObject::Create("Port", barrel->transform());
  // As a child of the barrel, the port follows the turn by itself.
  mouth->transform()->SetLocalPosition(eng::Vec3{0, kPortDistance, 0});
  port = mouth->transform();
}

void RotatingCannon::ApplyLook() {
  if (bodyShape) brickRender->SetTint(bodyShape, Palette::Iron);
}
