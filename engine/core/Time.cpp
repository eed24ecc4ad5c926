/*
 * Returns the shared clock to its starting state: zero elapsed, normal scale.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  fixedDeltaTime_ = kFixedDeltaTime;
  timeScale_ = 1;
  time_ = unscaledTime_ = fixedTime_ = 0;
  frameCount_ = 0;
  inFixedStep_ = false;
}

}  // namespace eng
