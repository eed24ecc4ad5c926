#pragma once
#include <cstddef>
#include <deque>

#include "game/cannon/BallSpecies.h"

class BallBase;

// One pool of balls per species (the framework's pools, named after the species), the species of
// this turn and the species queued for coming turns (one species a turn: every ball of a volley is
// of it).
class BallSpeciesManager {
 public:
  static constexpr float kBallRadius = 0.1f;  // sprite radius
  static constexpr float kBaseSpeed = 10;

  static BallSpeciesManager& Instance();

  BallSpecies currentBallSpecies = BallSpecies::Common;

  BallBase* GenerationNewBall() { return GenerationNewBall(currentBallSpecies); }
  BallBase* GenerationNewBall(BallSpecies species);
  void RecycleBall(BallBase* ball);
  // A game starts with plain balls and nothing queued: what an earlier game queued went with it.
  void NewSession() {
    currentBallSpecies = BallSpecies::Common;
    registerBalls.clear();
  }
  void NextTurn();
  void RegisterNewBall(BallSpecies species) { registerBalls.push_back(species); }
  const std::deque<BallSpecies>& RegisterBalls() const { return registerBalls; }
  // Collision radius of a ball as built: what the aiming line casts with.
  float BallRadius() const { return kBallRadius * 0.7f; }
  size_t PooledCount(BallSpecies s) const;
  // Forgets the pools (their balls stay in the scene) and the queue.
  void Clear();

 private:
  BallSpeciesManager();
  std::deque<BallSpecies> registerBalls;
};
