#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/resources/Templates.h"

// Pools of inactive objects carrying a T, keyed by template name. A pool grows by one instance whenever
// a pop finds it empty; returned objects are only deactivated. The first template registered under a
// name stays. Pooled objects are held weakly, so objects destroyed while pooled (or a whole scene gone)
// are skipped, never handed out.
template <class T>
class ObjectPool {
 public:
  using Factory = eng::Templates::Factory;

  // Registers the factory unless the name already has one; an empty factory is ignored.
  static void AddObjectPrefab(const std::string& objectName, Factory factory) {
    if (!factory || Prefabs().count(objectName)) return;
    Prefabs().emplace(objectName, std::move(factory));
  }
  // Registers the template of that name from the template registry; false when there is none.
  static bool AddObjectPrefab(const std::string& objectName) {
    Factory f = eng::Templates::Get(objectName);
    if (!f) return false;
    AddObjectPrefab(objectName, std::move(f));
    return true;
  }
  static bool HasObjectPrefab(const std::string& objectName) { return Prefabs().count(objectName) != 0; }
  static Factory GetObjectPrefab(const std::string& objectName) {
    auto it = Prefabs().find(objectName);
    return it == Prefabs().end() ? Factory{} : it->second;
  }

  // A live pooled object, else a new instance of the template (a root object), else nullptr. The result
  // is activated and, given a parent, moved under it keeping its local position, rotation and scale.
  static T* PopObject(const std::string& objectName, eng::Transform* parent = nullptr) {
    T* item = nullptr;
    if (Stack* st = Find(objectName)) {
      while (!item && !st->items.empty()) {
        eng::Weak<T> w = std::move(st->items.back());
        st->items.pop_back();
        if (w.token()) w.token()->pool = nullptr;
        if (T* t = w.get(); t && !t->destroyed() && !t->gameObject()->destroyed()) item = t;
      }
    }
    if (!item) item = Instantiate(objectName);
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    if (parent) item->transform()->SetParent(parent, false);
    return item;
  }
  static bool TryPopObject(const std::string& objectName, T*& item, eng::Transform* parent = nullptr) {
    item = PopObject(objectName, parent);
    return item != nullptr;
  }

  // Deactivates the item and keeps it for the next pop. The object stays under its parent. An item
  // already waiting in this pool, or destroyed, is ignored: pooling it twice would hand it out twice.
  static void PushObject(const std::string& type, T* item) {
    if (!item || item->destroyed() || item->gameObject()->destroyed()) return;
    eng::LifeFlag* key = item->lifeToken().get();
    if (key->pool) return;  // waiting in a pool already
    Stack& st = Obtain(type);
    item->gameObject()->SetActive(false);
    st.items.push_back(eng::Weak<T>(item));
    key->pool = &st;
  }

  // Number of objects waiting in the pool (destroyed ones included until a pop drops them).
  static size_t PooledCount(const std::string& name) {
    const Stack* st = Find(name);
    return st ? st->items.size() : 0;
  }

  // Forgets every pool (pooled objects stay in the scene, inactive); thorough also forgets templates.
  static void Clear(bool isThorough = false) {
    for (auto& [name, st] : Stacks()) Release(st);
    Stacks().clear();
    LastUsed() = {};
    if (isThorough) Prefabs().clear();
  }
  // Forgets one pool; its template stays registered.
  static void ClearByName(const std::string& poolName, bool isThorough = false) {
    if (Stack* st = Find(poolName)) Release(*st);
    Stacks().erase(poolName);
    LastUsed() = {};
  }

 private:
  // The objects of one pool; each one's life flag points at the pool while it waits.
  struct Stack {
    std::vector<eng::Weak<T>> items;
  };
  // The pool used last: a ball landing every step should not hash its pool's name every time.
  struct Recent {
    std::string name;
    Stack* stack = nullptr;
  };
  static Recent& LastUsed() {
    static Recent recent;
    return recent;
  }
  static Stack* Find(const std::string& name) {
    Recent& r = LastUsed();
    if (r.stack && r.name == name) return r.stack;
    auto it = Stacks().find(name);
    if (it == Stacks().end()) return nullptr;
    r = {name, &it->second};
    return r.stack;
  }
  static Stack& Obtain(const std::string& name) {
    if (Stack* st = Find(name)) return *st;
    Stack& st = Stacks()[name];
    LastUsed() = {name, &st};
    return st;
  }
  static void Release(Stack& st) {
    for (auto& w : st.items)
      if (w.token() && w.token()->pool == &st) w.token()->pool = nullptr;
    st.items.clear();
  }

  static T* Instantiate(const std::string& objectName) {
    auto it = Prefabs().find(objectName);
    if (it == Prefabs().end()) return nullptr;
    Factory f = it->second;
    eng::GameObject* go = f(nullptr);
    if (!go) return nullptr;
    T* t = go->GetComponent<T>();
    if (!t) {
      eng::Destroy(go);  // a template that does not carry T cannot serve this pool
      return nullptr;
    }
    return t;
  }

  static std::unordered_map<std::string, Stack>& Stacks() {
    static std::unordered_map<std::string, Stack> stacks;
    return stacks;
  }
  static std::unordered_map<std::string, Factory>& Prefabs() {
    static std::unordered_map<std::string, Factory> prefabs;
    return prefabs;
  }
};
