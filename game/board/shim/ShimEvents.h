#pragma once
// Temporary stand-in for the event bus; removed at the merge.
#include <algorithm>
#include <any>
#include <functional>
#include <vector>

enum class AppEventType : int { GoalCollection = 0, CHARACTER_BALLS_FALL_DOWN = 10, CalculateCombo = 24, MoveStepChanged = 28 };

struct AppEvent {
  AppEventType Type;
  std::any value;
  template <class T>
  T GetValue() const { return value.has_value() ? std::any_cast<T>(value) : T{}; }
};

class EventDispatcher {
 public:
  using Fn = std::function<void(const AppEvent&)>;
  void AddEventListener(AppEventType t, const void* owner, int key, Fn fn, int priority = 0) {
    for (auto& l : ls_) if (l.t == t && l.owner == owner && l.key == key) return;
    auto it = std::find_if(ls_.begin(), ls_.end(), [&](auto& l) { return l.t == t && l.prio < priority; });
    ls_.insert(it, L{t, owner, key, std::move(fn), priority});
  }
  void RemoveEventListener(AppEventType t, const void* owner, int key) {
    for (auto& l : ls_) if (l.t == t && l.owner == owner && l.key == key) { l.dead = true; }
    if (depth_ == 0) Compact();
  }
  void DispatchEvent(const AppEvent& e) {
    ++depth_;
    size_t n = ls_.size();
    for (size_t i = 0; i < n && i < ls_.size(); ++i) {
      if (ls_[i].dead || ls_[i].t != e.Type) continue;
      Fn f = ls_[i].fn;
      f(e);
    }
    if (--depth_ == 0) Compact();
  }
  template <class T>
  void DispatchEvent(AppEventType t, T v) { DispatchEvent(AppEvent{t, std::any(v)}); }
  void DispatchEvent(AppEventType t) { DispatchEvent(AppEvent{t, {}}); }
  void RemoveAll() { ls_.clear(); }
  int CountListeners(AppEventType t) const {
    int c = 0;
    for (auto& l : ls_) c += (l.t == t && !l.dead);
    return c;
  }

 private:
  struct L { AppEventType t; const void* owner; int key; Fn fn; int prio; bool dead = false; };
  void Compact() { ls_.erase(std::remove_if(ls_.begin(), ls_.end(), [](auto& l) { return l.dead; }), ls_.end()); }
  std::vector<L> ls_;
  int depth_ = 0;
};

struct Reg {
  static EventDispatcher& Events() { static EventDispatcher d; return d; }
};
