/*
 * Leaves the board damage and the burst as two separate calls, so a brick can show its explosion
 * at one moment and kill its neighbours later.
 */
#include "game/board/bricks/exploders/BombBlast.h"

#include "game/board/BrickBase.h"
#include "game/board/bricks/exploders/ExploderTargets.h"
#include "game/framework/GameEffectManager.h"
#include "game/framework/SoundHelper.h"

// A bomb that has no zone kills nothing.
void BombBlast::KillAround(BrickBase& bomb) {
  if (bomb.zone) ExploderTargets::KillAll(ExploderTargets::Square(*bomb.zone, bomb));
}

void BombBlast::ShowDieEffect(eng::Vec3 position, float scale) {
  GameEffectManager::Instance().ShowEffect("BombDieEffect", position, scale);
  SoundHelper::MonsterDie("bomb_die");
}
