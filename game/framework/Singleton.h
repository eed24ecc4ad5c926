#pragma once
#include <memory>

// A plain game-wide object made with T's parameterless constructor on first use. T befriends
// Singleton<T> when its constructor is private.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    auto& p = Slot();
    if (!p) p.reset(new T());
    return *p;
  }
  static bool HasInstance() { return Slot() != nullptr; }
  // Drops the instance so the next use makes a fresh one (tests, a full reset of the game).
  static void ResetInstance() { Slot().reset(); }

 protected:
  Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
