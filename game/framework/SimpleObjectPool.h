/*
 * Reuses objects of one component type instead of making new ones. Popping takes the most recently
 * pushed live object and falls back on the factory; pushing deactivates an object and stores it.
 * The storage is static, so there is one pool per T, and the list of weak references and the set
 * of life flags must change together.
 */
#pragma once
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/resources/Templates.h"

// A single-template pool (the guard bar).
template <class T>
class SimpleObjectPool {
 public:
  using Factory = eng::Templates::Factory;

  static bool HasObjectPrefab() { return static_cast<bool>(Prefab()); }
  static bool ObjectPrefab() { return HasObjectPrefab(); }
  // An empty factory keeps the current template.
  static void AddObjectPrefab(Factory factory) {
    if (factory) Prefab() = std::move(factory);
  }

  static T* PopObject(eng::Transform* parent = nullptr) {
    T* item = nullptr;
    auto& st = Items();
    while (!item && !st.empty()) {
      eng::Weak<T> w = st.back();
      st.pop_back();
      // The key goes even when the object has died, so the set matches the list and a live object
      // can be pushed again later.
      Members().erase(w.token().get());
      if (T* t = w.get(); t && !t->destroyed() && !t->gameObject()->destroyed()) item = t;
    }
    if (!item && Prefab()) {
      // Calling a copy keeps the running factory intact if it replaces or clears the template.
      Factory f = Prefab();
      if (eng::GameObject* go = f(nullptr)) {
        item = go->GetComponent<T>();
        if (!item) eng::Destroy(go);
      }
    }
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    // Without a parent argument a reused object stays under the parent it had when pushed.
    if (parent) item->transform()->SetParent(parent, false);
    return item;
  }

  static void PushObject(T* item) {
    if (!item || item->destroyed() || item->gameObject()->destroyed()) return;
    const eng::LifeFlag* key = item->lifeToken().get();
    // A second push of the same object would let two later pops hand it to two users.
    if (Members().count(key)) return;
    item->gameObject()->SetActive(false);
    Items().push_back(eng::Weak<T>(item));
    Members().insert(key);
  }

  // Destroys every live pooled object and empties the pool; thorough also forgets the template.
  static void Clear(bool isThorough = false) {
    for (auto& w : Items())
      if (T* t = w.get(); t && !t->gameObject()->destroyed()) eng::Destroy(t->gameObject());
    Items().clear();
    Members().clear();
    if (isThorough) Prefab() = nullptr;
  }

 private:
  static Factory& Prefab() {
    static Factory f;
    return f;
  }
  static std::vector<eng::Weak<T>>& Items() {
    static std::vector<eng::Weak<T>> items;
    return items;
  }
  static std::unordered_set<const eng::LifeFlag*>& Members() {
    static std::unordered_set<const eng::LifeFlag*> m;
    return m;
  }
};
