#include "game/cannon/BallSpeciesManager.h"

#include "engine/core/GameObject.h"
#include "game/cannon/BallBase.h"

BallSpeciesManager& BallSpeciesManager::Instance() {
  static BallSpeciesManager m;
  return m;
}

BallBase* BallSpeciesManager::GenerationNewBall(BallSpecies species) {
  auto& pool = pools[species];
  BallBase* ball = nullptr;
  while (!pool.empty() && !ball) {
    ball = pool.back().get();
    pool.pop_back();
  }
  if (!ball) {
    eng::GameObject* go = eng::GameObject::Create(BallSpeciesName(species));
    ball = go->AddComponent<BallBase>();
    ball->ChangeSize(kBallRadius, kBaseSpeed);
  }
  ball->gameObject()->SetActive(true);
  ball->ballSpecies = species;
  return ball;
}

void BallSpeciesManager::RecycleBall(BallBase* ball) {
  if (!ball) return;
  auto& pool = pools[ball->ballSpecies];
  for (auto& w : pool)
    if (w.get() == ball) return;
  ball->gameObject()->SetActive(false);
  pool.emplace_back(ball);
}

void BallSpeciesManager::NextTurn() {
  if (registerBalls.empty()) {
    currentBallSpecies = BallSpecies::Common;
    return;
  }
  currentBallSpecies = registerBalls.front();
  registerBalls.pop_front();
}

size_t BallSpeciesManager::PooledCount(BallSpecies s) const {
  auto it = pools.find(s);
  if (it == pools.end()) return 0;
  size_t n = 0;
  for (auto& w : it->second)
    if (w) ++n;
  return n;
}

void BallSpeciesManager::Clear() {
  pools.clear();
  registerBalls.clear();
  currentBallSpecies = BallSpecies::Common;
}
