#include "game/board/LightningStrike.h"

#include <algorithm>

#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/framework/GameRandom.h"

std::vector<BrickBase*> LightningStrike::GetRandomAttackBricks(const BrickZone& zone) {
  std::vector<BrickBase*> candidates;
  for (BrickBase* b : zone.AllBricks())
    if (b->Type != BrickType::Lightning && b->CanBeAttack()) candidates.push_back(b);
  const int count = static_cast<int>(candidates.size());
  if (count < 4) return candidates;
  const int n = GameRandom::Range(3, std::min(count, 5));
  std::vector<BrickBase*> picked;
  picked.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int idx = GameRandom::Range(0, static_cast<int>(candidates.size()));
    picked.push_back(candidates[static_cast<size_t>(idx)]);
    candidates.erase(candidates.begin() + idx);
  }
  return picked;
}

void LightningStrike::Strike(BrickBase* brick) {
  if (!brick || brick->inPool || brick->state == EState::Die || !brick->gameObject()->activeInHierarchy()) return;
  DamageInfo info;
  info.Attck = kDamage;
  brick->Injured(info);
}
