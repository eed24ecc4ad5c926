#include "game/board/bricks/pickups/AddBall.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/IBoardGame.h"

void AddBall::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickData d = info;
  if (d.life <= 0) d.life = 1;
  BrickBase::InitInfo(d);
  _injureResult = InjureResult{true};
  waiting_ = false;
  SetLifeTextVisible(true);  // the badge's "+N"
}

std::optional<InjureResult> AddBall::Injured(const DamageInfo&) {
  if (state != EState::Die) OnDie();
  return _injureResult;
}

void AddBall::OnDie() {
  if (state == EState::Die) return;
  // The base death zeroes the life; the pickup still has to give that many balls.
  int balls = life;
  BrickBase::OnDie();
  life = balls;
}

void AddBall::PlayDieAnimation() {
  if (!Valid()) {
    life = 0;
    if (zone) zone->RecycleBrick(this);
    return;
  }
  SetLifeTextVisible(true);
  eng::Vec3 to = transform()->position();
  to.y = Game().LastLandingPoint().y;
  KillTweens();
  eng::DOMove(transform(), to, kCollectTime).SetEase(eng::Ease::InQuad).OnComplete([this] {
    if (Game().HasBallLanded()) {
      Collect();
      return;
    }
    waiting_ = true;
    Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALL_FIRST_DOWN, EventListener(this, 1, [this](AppEvent&) {
      Collect();
    }));
    // A new game before any ball came home: the balls belonged to the game that ended.
    Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_INITED, EventListener(this, 2, [this](AppEvent&) {
      StopWaiting();
      if (zone) zone->RecycleBrick(this);
    }));
  });
}

void AddBall::Collect() {
  StopWaiting();
  int balls = life;
  life = 0;
  Game().AddBallToOffline(balls);
  if (zone) zone->RecycleBrick(this);
}

void AddBall::StopWaiting() {
  if (!waiting_) return;
  waiting_ = false;
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALL_FIRST_DOWN, EventListener(this, 1, [](AppEvent&) {}));
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_INITED, EventListener(this, 2, [](AppEvent&) {}));
}

void AddBall::ChangeUI() {
  // Built in place: "+" + to_string trips a false overlap alarm in GCC 12.
  if (lifeText) lifeText->text.assign(1, '+').append(std::to_string(life));
}

void AddBall::ReturnMemento(const Memento& memento) {
  StopWaiting();
  BrickBase::ReturnMemento(memento);
  SetLifeTextVisible(true);
}

void AddBall::DisableEvent() { StopWaiting(); }

void AddBall::OnEnable() {
  BrickBase::OnEnable();
  if (eng::Collider2D* c = ResolveCollider()) c->SetEnabled(true);
}

void AddBall::OnDisable() {
  StopWaiting();
  BrickBase::OnDisable();
}

void AddBall::BuildLook() {
  // A ball, not a tile: a white disc with a ring in the ball colour of the badge.
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.74f, Palette::AddBallRing);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.6f, Palette::AddBallFill);
  BrickPainter::Circle(*brickRender, Body(), {-0.14f, 0.15f}, 0.14f, Palette::White.WithAlpha(0.55f));
  if (lifeText) BrickPainter::StyleNumber(*lifeText, 0.34f);
}
