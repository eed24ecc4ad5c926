#pragma once
#include <utility>
#include <vector>

// A small map that iterates in the order keys were first inserted; replacing a value keeps its place.
// Linear lookup: meant for a handful to a few hundred keys (board rows, goal kinds).
template <class K, class V>
class OrderedMap {
 public:
  using Item = std::pair<K, V>;

  V& operator[](const K& key) {
    if (V* v = find(key)) return *v;
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  V* find(const K& key) {
    for (auto& it : items_)
      if (it.first == key) return &it.second;
    return nullptr;
  }
  const V* find(const K& key) const {
    for (const auto& it : items_)
      if (it.first == key) return &it.second;
    return nullptr;
  }
  bool contains(const K& key) const { return find(key) != nullptr; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  std::vector<Item> items_;
};
