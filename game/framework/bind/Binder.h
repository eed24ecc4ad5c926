#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "game/framework/bind/Binding.h"
#include "game/framework/bind/InjectException.h"

// The game's service registry: a type, and optionally a name, to an object or a factory. Resolutions
// may nest (a factory asking for what it needs); a chain deeper than LOCK_MAX_COUNT is a cycle and
// fails with InjectException instead of overflowing the stack.
class Binder {
 public:
  static constexpr int LOCK_MAX_COUNT = 100;

  // The binding of K, created empty when missing.
  template <class K>
  static Binding<K>& Bind() {
    auto& slot = Bindings()[std::type_index(typeid(K))];
    if (!slot) slot = std::make_unique<Binding<K>>();
    return static_cast<Binding<K>&>(*slot);
  }
  template <class K>
  static Binding<K>* GetBind() {
    auto it = Bindings().find(std::type_index(typeid(K)));
    return it == Bindings().end() ? nullptr : static_cast<Binding<K>*>(it->second.get());
  }
  // Removes K's binding entirely, whatever names it held.
  template <class K>
  static void UnBind() {
    Bindings().erase(std::type_index(typeid(K)));
  }
  // The object bound to K under `name`; null when K or the name is not bound.
  template <class K>
  static std::shared_ptr<K> GetInstance(const std::string& name = "") {
    Binding<K>* binding = GetBind<K>();
    if (!binding) return nullptr;
    Nesting nesting;
    return binding->GetInstance(name);
  }
  static int LockCount() { return lockCount_; }

 private:
  // Counts the resolutions in progress for as long as one runs, also when it throws.
  struct Nesting {
    Nesting() {
      if (lockCount_ >= LOCK_MAX_COUNT) {
        lockCount_ = 0;
        throw InjectException("a resolution nested more than " + std::to_string(LOCK_MAX_COUNT) +
                              " deep: the bindings form a cycle");
      }
      ++lockCount_;
    }
    ~Nesting() {
      if (lockCount_ > 0) --lockCount_;
    }
  };
  static std::map<std::type_index, std::unique_ptr<BindingBase>>& Bindings() {
    static std::map<std::type_index, std::unique_ptr<BindingBase>> bindings;
    return bindings;
  }
  static inline int lockCount_ = 0;
};
