#pragma once
#include <memory>

namespace eng {

// Shared flag that outlives an engine object, so weak handles can tell whether it still exists.
struct LifeFlag {
  bool alive = true;
  // The object pool holding the object while it waits there (set and cleared by the pool).
  const void* pool = nullptr;
};
using LifeToken = std::shared_ptr<LifeFlag>;

// Weak handle to a GameObject or Component. Reads as empty once the object is destroyed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
  template <class U>
  Weak(const Weak<U>& o) : ptr_(o.raw()), life_(o.token()) {}

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Weak& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_ = nullptr; life_.reset(); }

  T* raw() const { return ptr_; }
  const LifeToken& token() const { return life_; }

 private:
  T* ptr_ = nullptr;
  LifeToken life_;
};

}  // namespace eng
