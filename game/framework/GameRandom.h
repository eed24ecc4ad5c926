#pragma once
#include <cstdint>

#include "game/framework/RandomGenerator.h"

// The game's one random source. Everything that draws at random in the game goes through here, so a
// seed replays a whole game. Integer ranges exclude max, real ranges include it.
class GameRandom {
 public:
  static constexpr uint64_t kDefaultSeed = 20240601;

  static void Seed(uint64_t seed) { Generator().Seed(seed); }
  static int Range(int min, int max) { return Generator().Range(min, max); }
  static float Range(float min, float max) { return Generator().Range(min, max); }
  static float Value() { return Generator().Value(); }
  static uint64_t NextU64() { return Generator().NextU64(); }
  static RandomGenerator& Generator();
};
