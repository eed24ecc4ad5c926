#pragma once
#include <vector>

#include "game/board/bricks/exploders/ExploderBrick.h"

// A thunder brick: every hit that does not kill it (a wrong-colour ball too, which does no damage)
// lights it up and strikes other bricks for one damage each (LightningStrike); so does its death.
class Lightning : public ExploderBrick<BrickBase> {
 public:
  float lightningDuration = 0.5f;
  float lightningTimer = 0;
  // What the last strike hit (kept for the look and for inspection).
  std::vector<BrickBase*> randomBrickList;
  // The bolt symbol in its two states: 0 resting, 1 lit.
  eng::GameObject* lightningSprites[2] = {nullptr, nullptr};

  void InitInfo(const BrickData& info) override;
  void ShowInjuredEffect(const DamageInfo& info) override;
  void BombOther() override;
  void BuildLook() override;
  bool Lit() const { return lightningTimer > 0; }

 protected:
  void Update() override;

 private:
  void ShowSprite(int index);
};
