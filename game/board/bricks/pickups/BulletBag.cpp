#include "game/board/bricks/pickups/BulletBag.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"

eng::Vec2 BulletBag::RandomDirection() {
  for (;;) {
    eng::Vec2 p{GameRandom::Range(-1.f, 1.f), GameRandom::Range(-1.f, 1.f)};
    float sq = p.SqrLength();
    if (sq <= 1.f && sq > 1e-8f) return p.Normalized();
  }
}

void BulletBag::AfterDie() {
  eng::Vec2 from = transform()->position();
  bool release = Valid() && Game().GameState() == GameController::State::Run;
  BrickBase::AfterDie();
  // A bag removed without its effect, or one that dies as the game ends, lets nothing fly.
  if (!release) return;
  for (int i = 0; i < bulletCount; ++i) Game().ShootTempBall(from, RandomDirection());
}

void BulletBag::BuildLook() {
  // A sack: the brick's colour with a knotted neck and three balls peeking out at the top.
  BrickBase::BuildLook();
  for (float x : {-0.16f, 0.f, 0.16f}) BrickPainter::Circle(*brickRender, Body(), {x, 0.34f}, 0.15f, Palette::White);
  tie_ = BrickPainter::Quad(*brickRender, Body(), {0, 0.25f}, {0.5f, 0.06f}, Palette::BagTie);
  if (lifeText) lifeText->transform()->SetLocalPosition(eng::Vec3{0, -0.08f, 0});
}

void BulletBag::ApplyLook() {
  eng::Color c = data.brickColor == BrickColor::None ? Palette::Bag : BrickPainter::BrickTint(data.brickColor);
  if (bodyShape) brickRender->SetTint(bodyShape, c);
}
