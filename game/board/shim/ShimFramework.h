/*
 * Reuses components by name, runs delayed tasks and yields seeded random numbers. ObjectPool
 * builds an object from a registered factory when no live pooled one is left; PushObject
 * deactivates an item and stores a weak reference, and PopObject reactivates it. The tables are
 * static per T, so a name registered for one component type is unknown to another.
 */
#pragma once
// Stand-in for the framework pieces (pool, timer, random source, effects; same names and shapes);
// removed at the merge.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
struct Templates {
  using Factory = std::function<GameObject*(GameObject* parent)>;
};
}  // namespace eng

template <class T>
class ObjectPool {
 public:
  using Factory = eng::Templates::Factory;
  static void AddObjectPrefab(const std::string& name, Factory f) {
    // The first factory registered under a name stays; later ones are ignored.
    if (!f || Prefabs().count(name)) return;
    Prefabs().emplace(name, std::move(f));
  }
  static bool HasObjectPrefab(const std::string& name) { return Prefabs().count(name) != 0; }
  // Returns null when the name has neither a live pooled item nor a factory, or when the factory's
  // object lacks a T.
  static T* PopObject(const std::string& name, eng::Transform* parent = nullptr) {
    T* item = nullptr;
    if (auto it = Stacks().find(name); it != Stacks().end()) {
      auto& st = it->second;
      while (!item && !st.items.empty()) {
        eng::Weak<T> w = st.items.back();
        st.items.pop_back();
        // Erased before the liveness test, so a dead item's key goes too and a reused item can be
        // pushed again.
        st.members.erase(w.token().get());
        if (T* t = w.get(); t && !t->destroyed()) item = t;
      }
    }
    if (!item) {
      auto it = Prefabs().find(name);
      if (it == Prefabs().end()) return nullptr;
      eng::GameObject* go = it->second(nullptr);
      if (!go) return nullptr;
      item = go->GetComponent<T>();
      if (!item) {
        eng::Destroy(go);
        return nullptr;
      }
    }
    item->gameObject()->SetActive(true);
    if (parent) item->transform()->SetParent(parent, false);
    return item;
  }
  static void PushObject(const std::string& name, T* item) {
    if (!item || item->destroyed()) return;
    auto& st = Stacks()[name];
    const eng::LifeFlag* key = item->lifeToken().get();
    // A second push of a pooled item is ignored; otherwise two callers could pop the same object.
    if (st.members.count(key)) return;
    item->gameObject()->SetActive(false);
    st.items.push_back(eng::Weak<T>(item));
    st.members.insert(key);
  }
  static size_t PooledCount(const std::string& name) {
    auto it = Stacks().find(name);
    return it == Stacks().end() ? 0 : it->second.items.size();
  }
  static void Clear(bool isThorough = false) {
    Stacks().clear();
    if (isThorough) Prefabs().clear();
  }

 private:
  struct Stack {
    std::vector<eng::Weak<T>> items;
    std::unordered_set<const eng::LifeFlag*> members;
  };
  static std::unordered_map<std::string, Stack>& Stacks() { static std::unordered_map<std::string, Stack> s; return s; }
  static std::unordered_map<std::string, Factory>& Prefabs() { static std::unordered_map<std::string, Factory> p; return p; }
};

class Timer {
 public:
  using Task = std::function<void()>;
  static eng::RoutineHandle Schedule(float delay, Task task, eng::Component* host) {
    if (!host || !host->isActiveAndEnabled()) return {};
    return host->StartRoutine(DoTask(std::move(task), delay));
  }

 private:
  // Both parameters are taken by value so that the coroutine frame keeps them alive across the
  // wait.
  static eng::Routine DoTask(Task task, float delay) {
    co_await eng::WaitSeconds{delay};
    task();
  }
};

class GameRandom {
 public:
  // Zero is replaced because the xorshift steps in NextU64 would map it to zero forever.
  static void Seed(uint64_t s) { State() = s ? s : 1; }
  static uint64_t NextU64() {
    uint64_t& x = State();
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    return x;
  }
  // The upper bound is excluded: Range(1, 5) gives 1 to 4, and an empty or reversed range gives
  // lo.
  static int Range(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(NextU64() % static_cast<uint64_t>(hi - lo)); }
  // The top 24 bits run from 0 to 16777215, so the fraction covers 0 to 1 with both ends included.
  static float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>((NextU64() >> 40) / 16777215.0); }
  static float Value() { return Range(0.f, 1.f); }

 private:
  static uint64_t& State() { static uint64_t s = 88172645463325252ull; return s; }
};

class BaseEffect;
class GameEffectManager {
 public:
  static GameEffectManager& Instance() { static GameEffectManager m; return m; }
  BaseEffect* ShowEffect(const std::string&, eng::Vec3, float) { return nullptr; }
};
