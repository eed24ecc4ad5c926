#pragma once
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/GameRandom.h"

// List helpers: random picks and shuffles (all drawn from GameRandom unless a seed is given, which
// draws from a generator of that seed instead), the in-place exchange sort and searches.
class CollectionHelper {
 public:
  template <class T, class K>
  using SelectHandler = std::function<K(const T&)>;

  // A uniformly drawn item; the list must not be empty.
  template <class T>
  static const T& GetRandomItem(const std::vector<T>& list, std::optional<uint64_t> seed = std::nullopt) {
    if (list.empty()) throw std::out_of_range("GetRandomItem on an empty list");
    return list[Draw(static_cast<int>(list.size()), seed)];
  }

  // One of the dictionary's values, drawn uniformly.
  template <class Map>
  static typename Map::mapped_type GetRandomKey(const Map& dict, std::optional<uint64_t> seed = std::nullopt) {
    std::vector<typename Map::mapped_type> values;
    values.reserve(dict.size());
    for (auto& [k, v] : dict) values.push_back(v);
    return GetRandomItem(values, seed);
  }

  // count distinct items (by ==), drawn by index with retries. Asks beyond the number of distinct
  // items are cut to it, so the draw always ends.
  template <class T>
  static std::vector<T> GetRandomItems(const std::vector<T>& list, int count) {
    std::vector<T> out;
    int distinct = 0;
    for (size_t i = 0; i < list.size(); ++i)
      if (std::find(list.begin(), list.begin() + i, list[i]) == list.begin() + i) ++distinct;
    count = std::min(count, distinct);
    while (static_cast<int>(out.size()) < count) {
      const T& item = list[GameRandom::Range(0, static_cast<int>(list.size()))];
      if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
    }
    return out;
  }

  // Up to num items drawn without replacement.
  template <class T>
  static std::vector<T> GetRandomListItems(const std::vector<T>& list, int num) {
    std::vector<T> pool = list, out;
    for (int i = 0; i < num && !pool.empty(); ++i) {
      int idx = GameRandom::Range(0, static_cast<int>(pool.size()));
      out.push_back(pool[idx]);
      pool.erase(pool.begin() + idx);
    }
    return out;
  }

  template <class T>
  static const T& GetRandomValue(const std::vector<T>& list) {
    return GetRandomItem(list);
  }

  // Selection sampling: numRequired slots, the taken items in list order; slots not filled (a short
  // list) stay default.
  template <class T>
  static std::vector<T> GetRandomValues(const std::vector<T>& list, int numRequired) {
    std::vector<T> result(std::max(0, numRequired));
    int need = numRequired;
    int remaining = static_cast<int>(list.size());
    for (int i = remaining - 1; i >= 0 && need > 0; --i, --remaining) {
      if (GameRandom::Value() <= static_cast<float>(need) / static_cast<float>(remaining)) {
        result[--need] = list[i];
      }
    }
    return result;
  }

  // In place; items before start stay where they are.
  template <class T>
  static void Shuffle(std::vector<T>& list, int start = 0, std::optional<uint64_t> seed = std::nullopt) {
    std::optional<RandomGenerator> local;
    if (seed) local.emplace(*seed);
    start = std::max(start, 0);
    for (int i = static_cast<int>(list.size()); i > start + 1; --i) {
      int j = start + (local ? local->Range(0, i - start) : GameRandom::Range(0, i - start));
      std::swap(list[j], list[i - 1]);
    }
  }

  // Ascending exchange sort: for every i and every later j, swap when key(i) > key(j). Equal keys are
  // never swapped with each other, but an item can still jump over an equal one, so the order of equal
  // keys is not kept in general (keys 2a, 2b, 1 come out 1, 2b, 2a). Level logic depends on this order.
  // keyOf is read once per item (the ball's cast sorts its hits this way on every bounce).
  template <class T, class KeyOf>
  static void mOrderBy(std::vector<T>& list, KeyOf keyOf) {
    ExchangeSort(list, keyOf, [](const auto& a, const auto& b) { return a > b; });
  }
  template <class T, class KeyOf>
  static void mOrderByDescending(std::vector<T>& list, KeyOf keyOf) {
    ExchangeSort(list, keyOf, [](const auto& a, const auto& b) { return a < b; });
  }

  // The earliest item with the greatest (smallest) key; the list must not be empty.
  template <class T, class KeyOf>
  static const T& Max(const std::vector<T>& list, KeyOf keyOf) {
    if (list.empty()) throw std::out_of_range("Max on an empty list");
    size_t best = 0;
    for (size_t i = 1; i < list.size(); ++i)
      if (keyOf(list[i]) > keyOf(list[best])) best = i;
    return list[best];
  }
  template <class T, class KeyOf>
  static const T& Min(const std::vector<T>& list, KeyOf keyOf) {
    if (list.empty()) throw std::out_of_range("Min on an empty list");
    size_t best = 0;
    for (size_t i = 1; i < list.size(); ++i)
      if (keyOf(list[i]) < keyOf(list[best])) best = i;
    return list[best];
  }

  template <class T>
  static std::optional<T> Find(const std::vector<T>& list, const std::function<bool(const T&)>& match) {
    if (!match) throw std::invalid_argument("Find needs a match");
    for (auto& x : list)
      if (match(x)) return x;
    return std::nullopt;
  }
  template <class K, class V, class... Rest, template <class...> class M>
  static std::optional<std::pair<K, V>> Find(const M<K, V, Rest...>& dict, const std::function<bool(const V&)>& match) {
    if (!match) throw std::invalid_argument("Find needs a match");
    for (auto& [k, v] : dict)
      if (match(v)) return std::pair<K, V>(k, v);
    return std::nullopt;
  }
  template <class T>
  static std::vector<T> FindAll(const std::vector<T>& list, const std::function<bool(const T&)>& match) {
    if (!match) throw std::invalid_argument("FindAll needs a match");
    std::vector<T> out;
    for (auto& x : list)
      if (match(x)) out.push_back(x);
    return out;
  }
  template <class T>
  static int FindIndex(const std::vector<T>& list, const std::function<bool(const T&)>& match) {
    if (!match) throw std::invalid_argument("FindIndex needs a match");
    for (size_t i = 0; i < list.size(); ++i)
      if (match(list[i])) return static_cast<int>(i);
    return -1;
  }
  template <class T>
  static bool Exists(const std::vector<T>& list, const std::function<bool(const T&)>& match) {
    return FindIndex(list, match) >= 0;
  }

  template <class T>
  static std::vector<T>& Add(std::vector<T>& list, const std::vector<T>& newList) {
    list.insert(list.end(), newList.begin(), newList.end());
    return list;
  }
  template <class T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
  }

  template <class P>
  static float GetPathLength(const std::vector<P>& points) {
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i) sum += eng::Vec2::Distance(points[i - 1], points[i]);
    return sum;
  }

  template <class T>
  static bool AddNoContains(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
  }
  template <class T>
  static bool RemoveContains(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  }

  template <class T, class... Vs>
  static bool OR_Equals(const T& value, const Vs&... values) {
    return ((value == values) || ...);
  }

 private:
  static int Draw(int count, const std::optional<uint64_t>& seed) {
    if (seed) return RandomGenerator(*seed).Range(0, count);
    return GameRandom::Range(0, count);
  }

  // The swaps of the exchange sort, made on (key, index) pairs, then the items moved once.
  template <class T, class KeyOf, class OutOfOrder>
  static void ExchangeSort(std::vector<T>& list, KeyOf& keyOf, OutOfOrder outOfOrder) {
    const size_t n = list.size();
    if (n < 2) return;
    using Key = std::decay_t<decltype(keyOf(list[0]))>;
    std::vector<std::pair<Key, size_t>> keyed;
    keyed.reserve(n);
    for (size_t i = 0; i < n; ++i) keyed.emplace_back(keyOf(list[i]), i);
    bool moved = false;
    for (size_t i = 0; i + 1 < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (outOfOrder(keyed[i].first, keyed[j].first)) {
          std::swap(keyed[i], keyed[j]);
          moved = true;
        }
    if (!moved) return;
    std::vector<T> sorted;
    sorted.reserve(n);
    for (auto& k : keyed) sorted.push_back(std::move(list[k.second]));
    list = std::move(sorted);
  }
};
