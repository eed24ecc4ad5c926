/*
 * Hands out a random prize when the brick dies during play. OnDie settles whether a prize is due,
 * runs the base death, then calls DeriveBall, which draws from the weighted table and passes the
 * result to Give. Give turns it into calls on the game: temporary balls shot at once, or a rainbow
 * or species order left with the game.
 */
#include "game/board/bricks/mechanisms/QuestionMarkBrick.h"

#include "engine/core/GameObject.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/IBoardGame.h"
#include "game/board/bricks/pickups/BulletBag.h"
#include "game/framework/ProbabilityHelper.h"

// The weights are relative. They total 1115, so the last prize's share is 1111 / 1115, about
// 99.6%.
const std::vector<QuestionMarkResult> QuestionMarkBrick::deriveElements = {
    {QuestionMarkType::RainbowBall, 1},   {QuestionMarkType::AddBalls, 1},
    {QuestionMarkType::SleepBall, 1},     {QuestionMarkType::LightningBall, 1},
    {QuestionMarkType::DamageDeeperBall, 1111},
};

QuestionMarkType QuestionMarkBrick::Draw() { return ProbabilityHelper::GetResultByProbability(deriveElements)->type; }

void QuestionMarkBrick::OnDie() {
  if (state == EState::Die) return;
  // Settled before the base death runs, so nothing that call changes can grant or cancel the
  // prize.
  const bool gives = Valid() && Game().GameState() == GameController::State::Run;
  BrickBase::OnDie();
  // A virtual call: a subclass can die the same way and give nothing.
  if (gives) DeriveBall();
}

void QuestionMarkBrick::Give(QuestionMarkType prize) {
  switch (prize) {
    case QuestionMarkType::RainbowBall:
      Game().SetRainbowBalls(1);
      break;
    case QuestionMarkType::AddBalls: {
      eng::Vec2 from = transform()->position();
      // The balls share one start point, but each gets its own random direction.
      for (int i = 0; i < kAddBallCount; ++i) Game().ShootTempBall(from, BulletBag::RandomDirection());
      break;
    }
    case QuestionMarkType::SleepBall:
      Game().RegisterBallSpecies(BallSpecies::Sleep);
      break;
    case QuestionMarkType::LightningBall:
      Game().RegisterBallSpecies(BallSpecies::Lightning);
      break;
    case QuestionMarkType::DamageDeeperBall:
      Game().RegisterBallSpecies(BallSpecies::DamageDeeper);
      break;
  }
}

void QuestionMarkBrick::BuildLook() {
  // The brick's colour with a big pale "?" above a smaller life number.
  BrickBase::BuildLook();
  eng::GameObject* mark = eng::GameObject::Create("Mark", transform());
  mark->transform()->SetLocalPosition(eng::Vec3{0, 0.13f, 0});
  mark_ = mark->AddComponent<eng::TextRenderer>();
  BrickPainter::StyleNumber(*mark_, 0.5f);
  mark_->color = Palette::QuestionMark;
  mark_->text.assign(1, '?');  // (assigning the literal trips a false -Wrestrict in GCC 12)
  brickRender->sortingGroups.insert(brickRender->sortingGroups.begin(), mark);
  // Copied again after the insert, so that both lists hold the mark.
  brickRender->sortingGroupList = brickRender->sortingGroups;
  BrickPainter::PlaceNumber(lifeText, 0.3f, {0, -0.25f});
}
