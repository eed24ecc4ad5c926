/*
 * Gathers fractional frame time in Advance and turns it into whole-second reports in
 * NotifyObserver.
 */
#include "game/framework/CountDownTimer.h"

#include <cmath>

// The last reported value starts one above the length so that the first check reports: for 5
// seconds, 5 is below 6.
CountDownTimer::CountDownTimer(int seconds, CountDownEvent<int>::Listener listener)
    : targetSeconds_(seconds), calledSeconds_(static_cast<long long>(seconds) + 1) {
  callback_.AddListener(std::move(listener));
}

void CountDownTimer::Advance(double seconds) {
  if (running_ && seconds > 0 && std::isfinite(seconds)) elapsed_ += seconds;
}

void CountDownTimer::NotifyObserver(const std::function<void()>& endCallback, bool forceUpdate) {
  // Rounds the time left up: 5 seconds with 2.3 elapsed gives 3.
  const long long remaining = static_cast<long long>(targetSeconds_) - static_cast<long long>(std::floor(elapsed_));
  if (remaining >= calledSeconds_ && !forceUpdate) return;
  calledSeconds_ = remaining < 0 ? 0 : remaining;
  if (remaining <= 0) {
    if (endCallback) endCallback();
    running_ = false;
  }
  callback_.Invoke(static_cast<int>(calledSeconds_));
}
