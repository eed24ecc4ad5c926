#pragma once
#include "game/board/bricks/exploders/BombMonsterBrick.h"

class ThrownBomb;

// A bomb monster that throws a bomb at the cannon after every step down, and at every turn end of
// a board that does not move: the cannon loses 2 life at once, and when the bomb lands the board
// checks whether the game is over. Killed, it blows up the 3 x 3 square around it like any bomb
// monster.
class ThrowBombMonster : public BombMonsterBrick {
 public:
  static constexpr int kBombDamage = 2;

  void AfterMoveDown() override;
  void AfterStandStill() override;
  void BuildLook() override;

 protected:
  std::string GetSkinKey() const override { return "throwbomb"; }

 private:
  void Throw();
  ThrownBomb* TakeBomb();
};
