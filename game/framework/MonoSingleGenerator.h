#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"

// A generated game-wide component: the first GetMonoEntity() makes an empty object carrying T that
// survives scene changes. When that object is gone (a new engine), the next call makes a new one.
template <class T>
class MonoSingleGenerator {
 public:
  static T* GetMonoEntity() {
    if (T* t = instance_.get(); t && !t->destroyed()) return t;
    eng::GameObject* go = eng::GameObject::Create(Name());
    go->DontDestroyOnLoad();
    T* t = go->AddComponent<T>();
    instance_ = eng::Weak<T>(t);
    return t;
  }
  static T* Existing() {
    T* t = instance_.get();
    return t && !t->destroyed() ? t : nullptr;
  }

 private:
  static std::string Name() {
    if constexpr (requires { T::kEntityName; }) return std::string(T::kEntityName);
    return std::string("[") + typeid(T).name() + "]";
  }
  static inline eng::Weak<T> instance_;
};
