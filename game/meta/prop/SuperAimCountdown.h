#pragma once
#include <cstdint>
#include <functional>
#include <string>

// When the super aim ends: a 64-bit Unix time stamp stored as "super_anim_end", so the aim lasts its
// minutes of real time across turns, games and restarts. The clock is the device's, read only by the
// props (a test sets its own).
class SuperAimCountdown {
 public:
  static constexpr const char* kKey = "super_anim_end";

  // Seconds since 1970-01-01 UTC; replaceable for tests.
  static inline std::function<int64_t()> clock;
  static int64_t Now();

  // The stored end, 0 when none (or when the stored text is not a time stamp).
  static int64_t EndTime();
  // Starts (or restarts) the aim for `minutes` from now and saves at once.
  static void Start(int minutes);
  // Seconds left, 0 when over. A stored end further ahead than `longest` seconds (the device clock was
  // turned back) counts as `longest`.
  static int SecondsLeft(int longest);
};
