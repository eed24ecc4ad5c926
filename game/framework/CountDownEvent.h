#pragma once
#include <functional>
#include <utility>
#include <vector>

// A list of listeners that each take one value. A listener is removed by the id its adding gave;
// listeners added or removed while the list is being told take effect from the next telling.
template <class T>
class CountDownEvent {
 public:
  using Listener = std::function<void(T)>;

  int AddListener(Listener listener) {
    if (!listener) return 0;
    listeners_.push_back({++nextId_, std::move(listener)});
    return nextId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int Count() const { return static_cast<int>(listeners_.size()); }

  void Invoke(T value) const {
    const auto copy = listeners_;
    for (const auto& [id, listener] : copy) listener(value);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};
