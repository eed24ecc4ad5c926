#pragma once
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Life.h"

class AppEvent;

// A callback on the bus. Two callbacks are equal when they name the same method of the same object,
// so a component removes its listener by building a new one to the same method of itself.
// When the target is an engine object, a destroyed target is never called.
class EventListener {
 public:
  using Fn = std::function<void(AppEvent&)>;

  EventListener() = default;

  // `method` may belong to a base of T: a brick registering a base-class method from its own code
  // and removing it from the base class names the same listener.
  template <class T, class C>
    requires std::is_base_of_v<C, T>
  EventListener(T* target, void (C::*method)(AppEvent&)) : kind_(Kind::Method) {
    static_assert(sizeof(method) <= sizeof(key_), "member pointer too large");
    if (!target || !method) {
      kind_ = Kind::Empty;
      return;
    }
    C* self = target;
    target_ = self;
    std::memcpy(key_, &method, sizeof(method));
    keyType_ = &typeid(method);
    fn_ = [self, method](AppEvent& e) { (self->*method)(e); };
    if constexpr (requires { target->lifeToken(); }) life_ = target->lifeToken();
  }

  EventListener(void (*fn)(AppEvent&)) : kind_(fn ? Kind::Function : Kind::Empty) {
    if (!fn) return;
    std::memcpy(key_, &fn, sizeof(fn));
    fn_ = fn;
  }

  // Any callable, identified by (owner, tag): code without a method to name (one-shot lambdas,
  // tests) can still remove what it added.
  EventListener(const void* owner, int tag, Fn fn) : kind_(fn ? Kind::Tagged : Kind::Empty), target_(owner) {
    if (!fn) return;
    std::memcpy(key_, &tag, sizeof(tag));
    fn_ = std::move(fn);
  }

  explicit operator bool() const { return kind_ != Kind::Empty; }
  // False once an engine-object target has been destroyed.
  bool Alive() const { return !life_ || life_->alive; }
  void operator()(AppEvent& e) const { fn_(e); }

  // What equality compares, small enough to key a hash map by.
  struct Identity {
    int kind = 0;
    const void* target = nullptr;
    const std::type_info* keyType = nullptr;
    unsigned char key[2 * sizeof(void*)] = {};
    friend bool operator==(const Identity& a, const Identity& b) {
      if (a.kind != b.kind || a.target != b.target) return false;
      if (a.keyType != b.keyType && (!a.keyType || !b.keyType || !(*a.keyType == *b.keyType))) return false;
      return std::memcmp(a.key, b.key, sizeof(a.key)) == 0;
    }
  };
  struct IdentityHash {
    std::size_t operator()(const Identity& id) const {
      std::size_t h = std::hash<const void*>{}(id.target) ^ (static_cast<std::size_t>(id.kind) << 1);
      if (id.keyType) h ^= id.keyType->hash_code() * 31;
      for (unsigned char c : id.key) h = h * 131 + c;
      return h;
    }
  };
  Identity Id() const {
    Identity id;
    id.kind = static_cast<int>(kind_);
    if (kind_ == Kind::Empty) return id;
    id.target = target_;
    id.keyType = kind_ == Kind::Method ? keyType_ : nullptr;
    std::memcpy(id.key, key_, sizeof(key_));
    return id;
  }

  friend bool operator==(const EventListener& a, const EventListener& b) {
    if (a.kind_ != b.kind_) return false;
    if (a.kind_ == Kind::Empty) return true;
    if (a.target_ != b.target_) return false;
    if (a.kind_ == Kind::Method && !(*a.keyType_ == *b.keyType_)) return false;
    return std::memcmp(a.key_, b.key_, sizeof(a.key_)) == 0;
  }

 private:
  enum class Kind { Empty, Method, Function, Tagged };
  Kind kind_ = Kind::Empty;
  const void* target_ = nullptr;
  const std::type_info* keyType_ = nullptr;
  alignas(void*) unsigned char key_[2 * sizeof(void*)] = {};
  Fn fn_;
  eng::LifeToken life_;
};
