#pragma once
// Temporary stand-in for the framework pieces (random, pool, timer, effects); removed at the merge.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace shim {

class GameRandom {
 public:
  static GameRandom& Instance() { static GameRandom r; return r; }
  void Seed(uint64_t s) { state_ = s ? s : 1; }
  uint64_t Next() { state_ ^= state_ << 13; state_ ^= state_ >> 7; state_ ^= state_ << 17; return state_; }
  int Range(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo)); }
  float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>((Next() >> 11) * (1.0 / 9007199254740991.0)); }

 private:
  uint64_t state_ = 88172645463325252ull;
};

class ObjectPool {
 public:
  using Factory = std::function<eng::GameObject*()>;
  static ObjectPool& Instance() { return eng::Engine::Service<ObjectPool>(); }
  void AddObjectPrefab(const std::string& name, Factory f) { factories_[name] = std::move(f); }
  bool HasPrefab(const std::string& name) const { return factories_.count(name) > 0; }
  eng::GameObject* PopObject(const std::string& name, eng::Transform* parent) {
    auto& free = free_[name];
    while (!free.empty()) {
      eng::Weak<eng::GameObject> w = free.back();
      free.pop_back();
      if (auto* g = w.get()) {
        g->transform()->SetParent(parent, false);
        g->SetActive(true);
        return g;
      }
    }
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    eng::GameObject* g = it->second();
    g->transform()->SetParent(parent, false);
    g->SetActive(true);
    return g;
  }
  void PushObject(const std::string& name, eng::GameObject* g) {
    g->SetActive(false);
    free_[name].push_back(g);
  }
  size_t FreeCount(const std::string& name) { return free_[name].size(); }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<eng::Weak<eng::GameObject>>> free_;
};

namespace detail {
inline eng::Routine DelayTask(float d, std::function<void()> f) {
  co_await eng::WaitSeconds{d};
  f();
}
}  // namespace detail
struct Timer {
  static void Schedule(float delay, std::function<void()> task, eng::Component* host) {
    host->StartRoutine(detail::DelayTask(delay, std::move(task)));
  }
};

}  // namespace shim
