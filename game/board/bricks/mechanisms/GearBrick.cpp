#include "game/board/bricks/mechanisms/GearBrick.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"
#include "game/cannon/BallBase.h"

void GearBrick::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  boost_ = 0;
  if (wheel_) wheel_->SetLocalRotation(0);
}

std::optional<InjureResult> GearBrick::Injured(const DamageInfo& info) {
  if (BallBase* ball = info.HitObj; ball && state != EState::Die) {
    eng::Weak<BallBase> caught(ball);
    Timer::Schedule(kLandDelay, [this, caught] {
      BallBase* b = caught.get();
      // Only a ball still out: one home already (or fired again) is left alone.
      if (b && b->workIndex >= 0 && b->Target()) Game().LandBall(b);
    }, this);
    boost_ = kHitTurn;
    ShowInjuredEffect(info);
  }
  return BrickBase::Injured(info);  // a gear takes no damage
}

void GearBrick::Update() {
  const float dt = eng::Time::deltaTime();
  if (!wheel_ || state == EState::Die || dt <= 0) return;  // held while the game is paused
  float extra = std::min(boost_, kHitTurn / kHitTurnTime * dt);
  boost_ -= extra;
  float a = wheel_->localRotation() - kIdleTurn * dt - extra;
  if (a <= -360.f) a += 360.f;
  wheel_->SetLocalRotation(a);
  eng::Engine::RequestNextFrame();
}

void GearBrick::BuildLook() {
  // Eight square teeth round a steel wheel, a dark hub with a bright axle; the wheel turns.
  eng::GameObject* wheel = eng::GameObject::Create("Wheel", Body()->transform());
  wheel_ = wheel->transform();
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* tooth = eng::GameObject::Create("Teeth", wheel_);
    tooth->transform()->SetLocalRotation(45.f * i);
    BrickPainter::Quad(*brickRender, tooth, {0, 0}, {0.9f, 0.16f}, Palette::Gear);
  }
  // Over the teeth (drawn after them): the disc, the hub and a bolt that shows the turning.
  eng::GameObject* disc = eng::GameObject::Create("Disc", wheel_);
  bodyShape = BrickPainter::Circle(*brickRender, disc, {0, 0}, 0.7f, Palette::Gear);
  BrickPainter::Circle(*brickRender, disc, {0, 0}, 0.34f, Palette::GearHub);
  BrickPainter::Circle(*brickRender, disc, {0.22f, 0}, 0.09f, Palette::GearHub);
  BrickPainter::Circle(*brickRender, disc, {0, 0}, 0.12f, Palette::IronHint);
}

void GearBrick::ApplyLook() {
  if (bodyShape) brickRender->SetTint(bodyShape, Palette::Gear);
}
