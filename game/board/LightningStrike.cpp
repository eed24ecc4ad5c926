/*
 * Picks random targets from the board, draws a bolt to each, then deals the damage. StrikeAll
 * finishes all the bolts before the first hit, because a hit can change the board the later
 * targets stand on.
 */
#include "game/board/LightningStrike.h"

#include <algorithm>
#include <utility>

#include "engine/core/Life.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/framework/GameEffectManager.h"
#include "game/framework/GameRandom.h"

int LightningStrike::StrikeCount(int count) {
  if (count < 4) return count;
  // The upper bound is exclusive: 4 targets give Range(3, 4), always 3; 9 give Range(3, 5), so 3
  // or 4.
  return GameRandom::Range(3, std::min(count, 5));
}

std::vector<BrickBase*> LightningStrike::GetRandomAttackBricks(const BrickZone& zone) {
  std::vector<BrickBase*> pool;
  for (BrickBase* b : zone.AllBricks())
    if (b->Type != BrickType::Lightning && b->CanBeAttack()) pool.push_back(b);
  const int size = static_cast<int>(pool.size());
  const int n = StrikeCount(size);
  // When n equals size the whole pool is struck and no random number is drawn.
  if (n < size) {
    // n distinct picks: the first n places of a partial shuffle.
    for (int i = 0; i < n; ++i) std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(GameRandom::Range(i, size))]);
    pool.resize(static_cast<size_t>(n));
  }
  return pool;
}

void LightningStrike::StrikeAll(eng::Transform* from, const std::vector<BrickBase*>& targets) {
  std::vector<eng::Weak<BrickBase>> struck;
  struck.reserve(targets.size());
  for (BrickBase* b : targets) {
    GameEffectManager::Instance().ShowLightningEffect(from, b->transform());
    struck.emplace_back(b);
  }
  for (auto& w : struck) Strike(w.get());
}

void LightningStrike::Strike(BrickBase* brick) {
  // The weak handle gives null for a destroyed brick; a pooled one still exists, hence the further
  // checks.
  if (!brick || brick->inPool || brick->state == EState::Die || !brick->gameObject()->activeInHierarchy()) return;
  DamageInfo info;
  info.Attck = kDamage;
  brick->Injured(info);
}
