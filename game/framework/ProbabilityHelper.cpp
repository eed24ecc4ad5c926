/*
 * Walks a running sum: weights 1, 3, 4 with r = 2 give 1, then 4, so index 1.
 */
#include "game/framework/ProbabilityHelper.h"

int ProbabilityHelper::GetIndexByProbability(const std::vector<float>& weights) {
  if (weights.empty()) return -1;
  float total = 0;
  for (float w : weights) total += w;
  float r = GameRandom::Range(0.f, total);
  float acc = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    acc += weights[i];
    if (r < acc) return static_cast<int>(i);
  }
  // Reached when r equals the total, as when every weight is zero.
  return static_cast<int>(weights.size()) - 1;
}
