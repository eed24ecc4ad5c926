/*
 * Turns one 64-bit seed into a repeatable stream of integers and reals. Seeding spreads the seed
 * over four words of state, a raw draw advances them, and the bounded and real draws are built on
 * the raw one. They share that state, so the number and order of draws decide what later ones
 * give.
 */
#include "game/framework/RandomGenerator.h"

namespace {
inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

uint64_t RandomGenerator::SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void RandomGenerator::Seed(uint64_t seed) {
  uint64_t sm = seed;
  // The mix is one-to-one and its counter differs at each step, so the four words differ and
  // cannot all be zero.
  for (auto& s : s_) s = SplitMix64(sm);
}

void RandomGenerator::SetState(uint64_t s0, uint64_t s1, uint64_t s2, uint64_t s3) {
  s_[0] = s0;
  s_[1] = s1;
  s_[2] = s2;
  s_[3] = s3;
  if ((s0 | s1 | s2 | s3) == 0) s_[0] = 1;  // the all-zero state would only ever give zeros
}

uint64_t RandomGenerator::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

uint64_t RandomGenerator::NextBelow(uint64_t bound) {
  if (bound == 0) return 0;
  // For bound 10 this is 6: raw values 0 to 5 are drawn again, which leaves a whole multiple of 10
  // values.
  const uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound: the biased low values
  for (;;) {
    uint64_t x = NextU64();
    if (x >= threshold) return x % bound;
  }
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, as the distance between two ints can overflow an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(NextBelow(span)));
}

float RandomGenerator::MapStep(uint32_t k, float min, float max) {
  if (k >= kRealSteps) return max;
  double v = static_cast<double>(min) + (static_cast<double>(max) - min) * (static_cast<double>(k) / kRealSteps);
  float f = static_cast<float>(v);
  // Rounding to float can land just past an end.
  return f < min ? min : f > max ? max : f;
}

float RandomGenerator::Value() { return MapStep(static_cast<uint32_t>(NextBelow(uint64_t{kRealSteps} + 1)), 0, 1); }

float RandomGenerator::Range(float min, float max) {
  if (!(max > min)) return min;
  return MapStep(static_cast<uint32_t>(NextBelow(uint64_t{kRealSteps} + 1)), min, max);
}
