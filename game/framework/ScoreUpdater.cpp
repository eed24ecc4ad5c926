#include "game/framework/ScoreUpdater.h"

#include "engine/core/Time.h"

ScoreUpdater::ScoreUpdater(int from, int to, Callback progress, Callback complete)
    : fromValue(from),
      toValue(to),
      onProgress(std::move(progress)),
      onComplete(std::move(complete)),
      currentValue(from),
      lastTimeSinceStartup(eng::Time::realtimeSinceStartup()) {}

int ScoreUpdater::StepFor(int diff) {
  if (diff < 30) return diff;
  long long x = diff > 1000000 ? diff / 10 : diff < 100 ? static_cast<long long>(diff) * 10 : diff;
  long long k = 1;
  while (x >= 100) {
    x /= 10;
    k = 10 * k + 1;
  }
  return static_cast<int>((3 * k / 10) * 10);
}

void ScoreUpdater::Update() {
  if (!isUpdatingScore) return;
  if (currentValue >= toValue) {
    isUpdatingScore = false;
    if (onComplete) onComplete(toValue);
    return;
  }
  if (eng::Time::realtimeSinceStartup() - lastTimeSinceStartup < UpdateInterval) return;
  // Advanced by the interval, not to now: a slow frame is made up by the frames after it.
  lastTimeSinceStartup += UpdateInterval;
  // In 64 bits: a roll from a large negative start would overflow the difference.
  const long long diff = static_cast<long long>(toValue) - currentValue;
  currentValue += diff > 2147483647LL ? StepFor(2147483647) : StepFor(static_cast<int>(diff));
  if (onProgress) onProgress(currentValue);
}

void ScoreUpdater::Complete(bool callsCompletion) {
  if (!isUpdatingScore) return;
  isUpdatingScore = false;
  if (callsCompletion && onComplete) onComplete(toValue);
}
