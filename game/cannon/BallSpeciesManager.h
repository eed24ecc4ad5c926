#pragma once
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "game/cannon/BallSpecies.h"

class BallBase;

// One pool of balls per species, the species of this turn and the species queued for coming turns.
// Every species is built as a plain ball for now; the special kinds come with their bricks.
class BallSpeciesManager {
 public:
  static constexpr float kBallRadius = 0.1f;  // sprite radius
  static constexpr float kBaseSpeed = 10;

  static BallSpeciesManager& Instance();

  BallSpecies currentBallSpecies = BallSpecies::Common;

  BallBase* GenerationNewBall() { return GenerationNewBall(currentBallSpecies); }
  BallBase* GenerationNewBall(BallSpecies species);
  void RecycleBall(BallBase* ball);
  void NewSession() { currentBallSpecies = BallSpecies::Common; }
  void NextTurn();
  void RegisterNewBall(BallSpecies species) { registerBalls.push_back(species); }
  const std::deque<BallSpecies>& RegisterBalls() const { return registerBalls; }
  // Collision radius of a ball as built: what the aiming line casts with.
  float BallRadius() const { return kBallRadius * 0.7f; }
  // Live balls of every pool, in flight or pooled (for drawing).
  size_t PooledCount(BallSpecies s) const;
  void Clear();

 private:
  std::deque<BallSpecies> registerBalls;
  std::map<BallSpecies, std::vector<eng::Weak<BallBase>>> pools;
};
