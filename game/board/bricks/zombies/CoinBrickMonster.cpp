#include "game/board/bricks/zombies/CoinBrickMonster.h"

#include "game/board/BrickPainter.h"
#include "game/board/IBoardGame.h"

void CoinBrickMonster::PlayDieAnimation() {
  ShowDeadLook();
  death_.Mark(zone);
  // No shake: the coin leaves at once and the monster goes half a second later.
  Timer::Schedule(kDieTime, [this] { AfterDie(); }, this);
}

void CoinBrickMonster::AfterDie() {
  // A death still running when the board restarted pays nothing into the new game.
  if ((!zone || death_.Current(zone)) && Game().GameState() != GameController::State::Stop)
    Game().RewardCoins(rewardCoins, transform()->position());
  ZombieBrick::AfterDie();
}

void CoinBrickMonster::BuildLook() {
  ZombieBrick::BuildLook();
  // The coin it holds up, over its head at the right.
  eng::GameObject* face = FaceObject();
  BrickPainter::Circle(*brickRender, face, {0.3f, 0.38f}, 0.34f, Palette::CoinRim);
  BrickPainter::Circle(*brickRender, face, {0.3f, 0.38f}, 0.26f, Palette::Gold);
  BrickPainter::Quad(*brickRender, face, {0.3f, 0.38f}, {0.05f, 0.14f}, Palette::CoinRim);
}
