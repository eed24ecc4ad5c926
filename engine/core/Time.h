#pragma once
#include <cstdint>

namespace eng {

// Frame time of the running engine. Written only by Engine::Frame, never from a wall clock inside the
// simulation, so headless runs step time exactly.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static double time() { return inFixedStep_ ? fixedTime_ : time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double realtimeSinceStartup() { return unscaledTime_; }
  static double fixedTime() { return fixedTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static uint64_t frameCount() { return frameCount_; }
  static bool inFixedStep() { return inFixedStep_; }

  static void Reset();

 private:
  friend class Engine;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = kFixedDeltaTime, timeScale_ = 1;
  static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  static inline uint64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace eng
