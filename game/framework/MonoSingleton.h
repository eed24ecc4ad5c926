#pragma once
#include "engine/core/Component.h"
#include "engine/core/Life.h"

// A scene component that registers itself as Instance when it is created. The newest one wins.
// Instance is never searched for: with no such component alive it is empty. It reads empty as soon as
// its object is destroyed, so it never points at a dead component.
template <class T>
class MonoSingleton : public eng::Component {
 public:
  static T* Instance() {
    MonoSingleton* p = instance_.get();
    if (!p || p->destroyed()) return nullptr;
    return static_cast<T*>(p);
  }

 protected:
  MonoSingleton() { instance_ = eng::Weak<MonoSingleton>(this); }
  ~MonoSingleton() override {
    if (instance_.raw() == this) instance_.reset();
  }
  void OnDestroy() override {
    if (instance_.raw() == this) instance_.reset();
  }

 private:
  static inline eng::Weak<MonoSingleton> instance_;
};
