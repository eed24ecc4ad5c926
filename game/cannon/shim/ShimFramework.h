/*
 * Supplies random numbers and list helpers. The integer and float draws and Shuffle all advance
 * one static state through Next, so the same seed and the same order of calls repeat the same
 * results.
 */
#pragma once
// Stand-in for the framework's random source and collection helpers until they land in main.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class GameRandom {
 public:
  static void Seed(uint64_t s) { state_ = s ? s : 0x9E3779B97F4A7C15ull; }
  static uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [min, max)
  static int Range(int min, int max) { return max <= min ? min : min + static_cast<int>(Next() % uint64_t(max - min)); }
  // [min, max]
  static float Range(float min, float max) { return min + (max - min) * Value(); }
  // Divides the top 24 bits by 2^24 - 1, so both 0 and 1 can come out.
  static float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1ull << 24) - 1); }

 private:
  static inline uint64_t state_ = 12345;
};

class CollectionHelper {
 public:
  template <class T, class K>
  static void mOrderBy(std::vector<T>& list, K keyOf) {
    // Sorts ascending in place but is not stable: keys 2a, 2b, 1 end as 1, 2b, 2a.
    for (size_t i = 0; i + 1 < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j)
        if (keyOf(list[i]) > keyOf(list[j])) std::swap(list[i], list[j]);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, int start = 0) {
    for (int i = static_cast<int>(list.size()); i >= start + 1; --i) {
      // j may equal i - 1, which leaves the item where it is; entries before start stay untouched.
      int j = start + GameRandom::Range(0, i - start);
      std::swap(list[j], list[i - 1]);
    }
  }
};
