#pragma once
#include <cstdint>

// xoshiro256** seeded through splitmix64, with our own distributions so that one seed gives the same
// draws with every compiler and standard library.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

  void Seed(uint64_t seed);
  // Sets the raw state (must not be all zero); for checking the generator against known values.
  void SetState(uint64_t s0, uint64_t s1, uint64_t s2, uint64_t s3);
  uint64_t NextU64();
  // Uniform in [0, bound); 0 when bound is 0. Unbiased (rejection).
  uint64_t NextBelow(uint64_t bound);
  // Uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  // Uniform real in [min, max], both ends reachable.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends reachable.
  float Value();

  static uint64_t SplitMix64(uint64_t& state);
  // Real draws take one of kRealSteps + 1 evenly spaced values; step k maps to min + (max - min) k / kRealSteps.
  static constexpr uint32_t kRealSteps = (1u << 24) - 1;  // 24 bits fit a float exactly
  static float MapStep(uint32_t k, float min, float max);

 private:
  uint64_t s_[4];
};
