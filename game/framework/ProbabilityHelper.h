#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "game/framework/GameRandom.h"
#include "game/framework/Probability.h"

// Weighted choice: r drawn in [0, total]; the first entry whose running sum exceeds r, else the last.
class ProbabilityHelper {
 public:
  // Index of the chosen weight; -1 for an empty list.
  static int GetIndexByProbability(const std::vector<float>& weights);

  // Works on lists of entries, pointers or shared pointers to entries with a `probability` field.
  // Empty list: nullptr.
  template <class E>
  static auto GetResultByProbability(const std::vector<E>& list) {
    std::vector<float> weights;
    weights.reserve(list.size());
    for (auto& e : list) weights.push_back(WeightOf(e));
    int i = GetIndexByProbability(weights);
    using R = decltype(Ptr(list.front()));
    return i < 0 ? R{} : Ptr(list[i]);
  }

 private:
  template <class E>
  static float WeightOf(const E& e) {
    if constexpr (std::is_pointer_v<E>) return e ? e->probability : 0.f;
    else if constexpr (requires { e.get(); }) return e ? e->probability : 0.f;
    else return e.probability;
  }
  template <class E>
  static auto Ptr(const E& e) {
    if constexpr (std::is_pointer_v<E>) return e;
    else if constexpr (requires { e.get(); }) return e.get();
    else return &e;
  }
};
