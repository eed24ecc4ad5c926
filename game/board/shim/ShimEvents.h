/*
 * Delivers typed events from senders to registered callbacks. An AppEvent carries its type and an
 * optional value in a std::any; EventDispatcher walks one list and calls the listeners whose type
 * matches. RemoveEventListener marks an entry dead during a pass, and it is erased once the
 * outermost pass ends. Reg holds the shared dispatcher.
 */
#pragma once
// Stand-in for the event bus of the event branch (same names and shapes); removed at the merge.
#include <algorithm>
#include <any>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

enum class AppEventType : int { GoalCollection = 0, CHARACTER_BALLS_FALL_DOWN = 10, CalculateCombo = 24, MoveStepChanged = 28 };

class AppEvent {
 public:
  explicit AppEvent(AppEventType t) : Type(t) {}
  template <class T>
  static AppEvent Create(AppEventType t, T&& v) {
    AppEvent e(t);
    // Readers must ask for exactly the decayed type: a string literal is held as const char*, so
    // asking for std::string throws.
    e.value = std::decay_t<T>(std::forward<T>(v));
    return e;
  }
  template <class T>
  T GetValue() const {
    if (const T* p = std::any_cast<T>(&value)) return *p;
    throw std::logic_error("event value");
  }
  template <class T>
  std::optional<T> FindValue() const {
    // Only a missing value gives nullopt; a value of another type still throws from GetValue.
    if (!value.has_value()) return std::nullopt;
    return GetValue<T>();
  }
  bool HasValue() const { return value.has_value(); }
  template <class T>
  const T* ValuePtr() const { return std::any_cast<T>(&value); }
  AppEventType Type;
  std::any value;
};

class EventListener {
 public:
  using Fn = std::function<void(AppEvent&)>;
  EventListener() = default;
  template <class T>
  EventListener(T* target, void (T::*method)(AppEvent&)) : target_(target) {
    // std::function objects cannot be compared with each other, so the method pointer's bytes
    // serve as identity: a listener rebuilt from the same target and method can remove the first.
    std::memcpy(key_, &method, sizeof(method));
    fn_ = [target, method](AppEvent& e) { (target->*method)(e); };
  }
  EventListener(const void* owner, int tag, Fn fn) : target_(owner) {
    std::memcpy(key_, &tag, sizeof(tag));
    // Marks the tag form, so it does not equal a method listener whose leading bytes happen to
    // match.
    key_[sizeof(key_) - 1] = 1;
    fn_ = std::move(fn);
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(AppEvent& e) const { fn_(e); }
  friend bool operator==(const EventListener& a, const EventListener& b) {
    return a.target_ == b.target_ && std::memcmp(a.key_, b.key_, sizeof(a.key_)) == 0;
  }

 private:
  const void* target_ = nullptr;
  alignas(void*) unsigned char key_[2 * sizeof(void*) + 1] = {};
  Fn fn_;
};

class EventDispatcher {
 public:
  void AddEventListener(AppEventType t, EventListener l, int priority = 0) {
    for (auto& x : ls_) if (!x.dead && x.t == t && x.l == l) return;
    // Inserts before the first lower priority of this type, so equals keep registration order:
    // adding 5 to 9, 5, 0 gives 9, 5, 5, 0.
    auto it = std::find_if(ls_.begin(), ls_.end(), [&](auto& x) { return x.t == t && x.prio < priority; });
    ls_.insert(it, L{t, std::move(l), priority});
  }
  void RemoveEventListener(AppEventType t, const EventListener& l) {
    for (auto& x : ls_) if (!x.dead && x.t == t && x.l == l) { x.dead = true; break; }
    if (depth_ == 0) Compact();
  }
  void RemoveAllEventListeners() { ls_.clear(); }
  void DispatchEvent(AppEvent& e) {
    ++depth_;
    size_t n = ls_.size();
    for (size_t i = 0; i < n && i < ls_.size(); ++i) {
      if (ls_[i].dead || ls_[i].t != e.Type) continue;
      // Copied because the callback may add listeners, and the vector's growth would destroy the
      // function being run.
      EventListener f = ls_[i].l;
      f(e);
    }
    // Nested dispatches share the list; erasing before the outermost one ends would shift entries
    // under a running index.
    if (--depth_ == 0) Compact();
  }
  void DispatchEvent(AppEvent&& e) { DispatchEvent(e); }
  std::size_t ListenerCount(AppEventType t) const {
    std::size_t c = 0;
    for (auto& x : ls_) c += (x.t == t && !x.dead);
    return c;
  }

 private:
  struct L { AppEventType t; EventListener l; int prio; bool dead = false; };
  void Compact() { ls_.erase(std::remove_if(ls_.begin(), ls_.end(), [](auto& x) { return x.dead; }), ls_.end()); }
  std::vector<L> ls_;
  int depth_ = 0;
};

class Reg {
 public:
  static ::EventDispatcher& EventDispatcher() { static ::EventDispatcher d; return d; }
};

struct EventDispatcherExtension {
  static void DispatchEvent(::EventDispatcher& d, AppEventType t) {
    AppEvent e(t);
    d.DispatchEvent(e);
  }
  template <class T>
  static void DispatchEvent(::EventDispatcher& d, AppEventType t, T&& v) {
    AppEvent e = AppEvent::Create(t, std::forward<T>(v));
    d.DispatchEvent(e);
  }
};
