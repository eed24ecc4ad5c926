#pragma once
#include "game/board/bricks/exploders/DeathMark.h"
#include "game/board/bricks/zombies/ZombieBrick.h"

// A zombie holding a coin: killed, it gives the player one coin, unless the game has already stopped.
class CoinBrickMonster : public ZombieBrick {
 public:
  static constexpr int rewardCoins = 1;
  static constexpr float kDieTime = 0.5f;

  void PlayDieAnimation() override;
  void AfterDie() override;
  void BuildLook() override;

 protected:
  std::string GetSkinKey() const override { return "coin"; }

 private:
  DeathMark death_;
};
