/*
 * Hands out balls from per-species pools and takes them back, and decides which species the
 * current turn fires. The pool name comes from BallSpeciesName on every path, so a ball's
 * ballSpecies field is what leads it home to the right pool. RegisterNewBall fills the queue, and
 * NextTurn moves its front into currentBallSpecies.
 */
#include "game/cannon/BallSpeciesManager.h"

#include "engine/core/GameObject.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/balls/DamageDeeperBall.h"
#include "game/cannon/balls/LightningBall.h"
#include "game/cannon/balls/SleepBall.h"
#include "game/framework/ObjectPool.h"

namespace {
constexpr BallSpecies kAll[] = {BallSpecies::Common, BallSpecies::Sleep, BallSpecies::DamageDeeper,
                                BallSpecies::Lightning};

// The ball component of each species' template.
BallBase* AddBall(eng::GameObject* go, BallSpecies s) {
  switch (s) {
    case BallSpecies::Sleep: return go->AddComponent<SleepBall>();
    case BallSpecies::DamageDeeper: return go->AddComponent<DamageDeeperBall>();
    case BallSpecies::Lightning: return go->AddComponent<LightningBall>();
    default: return go->AddComponent<BallBase>();
  }
}
}

BallSpeciesManager& BallSpeciesManager::Instance() {
  static BallSpeciesManager m;
  return m;
}

// Runs on the first Instance() call, so the templates are registered before this manager pops a
// ball.
BallSpeciesManager::BallSpeciesManager() {
  // Each species' template is registered as the template of the pool named after it.
  for (BallSpecies s : kAll) {
    ObjectPool<BallBase>::AddObjectPrefab(BallSpeciesName(s), [s](eng::GameObject* parent) {
      eng::GameObject* go = eng::GameObject::Create(BallSpeciesName(s), parent ? parent->transform() : nullptr);
      BallBase* b = AddBall(go, s);
      b->ballSpecies = s;
      b->ChangeSize(kBallRadius, kBaseSpeed);
      return go;
    });
  }
}

BallBase* BallSpeciesManager::GenerationNewBall(BallSpecies species) {
  BallBase* ball = ObjectPool<BallBase>::PopObject(BallSpeciesName(species));
  // RecycleBall picks the pool by this field, so it must match the pool the ball was popped from.
  if (ball) ball->ballSpecies = species;
  return ball;
}

void BallSpeciesManager::RecycleBall(BallBase* ball) {
  if (ball) ObjectPool<BallBase>::PushObject(BallSpeciesName(ball->ballSpecies), ball);
}

// A queued species lasts one turn: with Sleep and Lightning queued, three calls give Sleep,
// Lightning, then Common.
void BallSpeciesManager::NextTurn() {
  if (registerBalls.empty()) {
    currentBallSpecies = BallSpecies::Common;
    return;
  }
  currentBallSpecies = registerBalls.front();
  registerBalls.pop_front();
}

size_t BallSpeciesManager::PooledCount(BallSpecies s) const { return ObjectPool<BallBase>::PooledCount(BallSpeciesName(s)); }

void BallSpeciesManager::Clear() {
  for (BallSpecies s : kAll) ObjectPool<BallBase>::ClearByName(BallSpeciesName(s));
  registerBalls.clear();
  currentBallSpecies = BallSpecies::Common;
}
