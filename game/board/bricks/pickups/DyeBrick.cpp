/*
 * Recolours the balls that hit it and removes itself once the balls are down. Injured sets isUsed,
 * and OnBallsDown turns that into a death. InitInfo and ReturnMemento clear the mark, so a fresh
 * or restored drop waits for a new ball.
 */
#include "game/board/bricks/pickups/DyeBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"
#include "game/framework/SoundHelper.h"

void DyeBrick::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  isUsed = false;
  _injureResult = InjureResult{true};
}

BrickColor DyeBrick::DyedColor(BrickColor dye, BrickColor ball) { return dye == BrickColor::None ? ball : dye; }

std::optional<InjureResult> DyeBrick::Injured(const DamageInfo& info) {
  // Damage without a ball has nothing to colour, so it neither marks the drop as used nor makes a
  // sound.
  if (info.HitObj && state != EState::Die) {
    SoundHelper::MonsterHit();
    Game().SetBallColor(info.HitObj, DyedColor(data.brickColor, Game().BallColor(info.HitObj)));
    isUsed = true;
  }
  return _injureResult;
}

void DyeBrick::OnBallsDown(AppEvent&) {
  // Dying here rather than in Injured lets one drop colour each ball that reaches it during the
  // turn.
  if (isUsed && state != EState::Die) OnDie();
}

void DyeBrick::ReturnMemento(const Memento& memento) {
  isUsed = false;
  BrickBase::ReturnMemento(memento);
}

void DyeBrick::BuildLook() {
  // A drop: a round belly with a pointed top (a square turned 45 degrees), and a white gleam.
  eng::GameObject* tip = eng::GameObject::Create("Tip", Body()->transform());
  // The turned square reaches about 0.28 from its centre (half the diagonal of 0.4), so the point
  // ends near 0.36.
  tip->transform()->SetLocalPosition(eng::Vec3{0, 0.08f, 0});
  tip->transform()->SetLocalRotation(45);
  tip_ = BrickPainter::Quad(*brickRender, tip, {0, 0}, {0.4f, 0.4f}, Palette::Colourless);
  contentRenderer = BrickPainter::Circle(*brickRender, Body(), {0, -0.12f}, 0.58f, Palette::Colourless);
  bodyShape = contentRenderer;  // its death bursts in the dye's colour
  BrickPainter::Circle(*brickRender, Body(), {-0.12f, -0.06f}, 0.13f, Palette::White.WithAlpha(0.7f));
}

void DyeBrick::ApplyLook() {
  eng::Color c = BrickPainter::BrickTint(data.brickColor);
  if (contentRenderer) brickRender->SetTint(contentRenderer, c);
  if (tip_) brickRender->SetTint(tip_, c);
}
