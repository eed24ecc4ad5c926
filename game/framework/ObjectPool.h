#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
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
    if (auto it = Stacks().find(objectName); it != Stacks().end()) {
      Stack& st = it->second;
      while (!item && !st.items.empty()) {
        eng::Weak<T> w = st.items.back();
        st.items.pop_back();
        st.members.erase(w.token().get());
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
    Stack& st = Stacks()[type];
    const eng::LifeFlag* key = item->lifeToken().get();
    if (st.members.count(key)) return;
    item->gameObject()->SetActive(false);
    st.items.push_back(eng::Weak<T>(item));
    st.members.insert(key);
  }

  // Number of objects waiting in the pool (destroyed ones included until a pop drops them).
  static size_t PooledCount(const std::string& name) {
    auto it = Stacks().find(name);
    return it == Stacks().end() ? 0 : it->second.items.size();
  }

  // Forgets every pool (pooled objects stay in the scene, inactive); thorough also forgets templates.
  static void Clear(bool isThorough = false) {
    Stacks().clear();
    if (isThorough) Prefabs().clear();
  }
  // Forgets one pool; its template stays registered.
  static void ClearByName(const std::string& poolName, bool isThorough = false) { Stacks().erase(poolName); }

 private:
  struct Stack {
    std::vector<eng::Weak<T>> items;
    std::unordered_set<const eng::LifeFlag*> members;  // live tokens are unique per component
  };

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
