#include "game/cannon/balls/LightningBall.h"

#include "engine/core/Life.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/LightningStrike.h"
#include "game/framework/GameEffectManager.h"

std::optional<InjureResult> LightningBall::AttackToTarget(IInjured* target) {
  auto* brick = dynamic_cast<BrickBase*>(target);
  BrickZone* zone = brick ? brick->zone : nullptr;
  if (zone) {
    // Held weakly: a strike may set off deaths that take other picked bricks off the board.
    std::vector<eng::Weak<BrickBase>> struck;
    for (BrickBase* b : LightningStrike::GetRandomAttackBricks(*zone)) {
      GameEffectManager::Instance().ShowLightningEffect(brick->transform(), b->transform());
      struck.emplace_back(b);
    }
    for (auto& w : struck) LightningStrike::Strike(w.get());
  }
  return BallBase::AttackToTarget(target);
}
