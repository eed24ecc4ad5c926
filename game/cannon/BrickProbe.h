#pragma once
#include <functional>

namespace eng {
class GameObject;
}

// What balls and the aiming line need to know about a brick, answered by the board once it is wired
// in. Every question about an object that is not a brick answers false.
class BrickProbe {
 public:
  // A brick at all (any faction).
  static inline std::function<bool(eng::GameObject*)> isBrick;
  // A brick of the ordinary faction (not a mechanism or effect): used by the loop check.
  static inline std::function<bool(eng::GameObject*)> isOrdinaryBrick;
  // A brick whose death is already under way.
  static inline std::function<bool(eng::GameObject*)> isDying;
  // A brick with no life left (or dying): used by HitStick.
  static inline std::function<bool(eng::GameObject*)> isDead;
  // A brick whose default hit result lets balls pass through.
  static inline std::function<bool(eng::GameObject*)> passesThrough;

  static bool IsBrick(eng::GameObject* o) { return o && isBrick && isBrick(o); }
  static bool IsOrdinaryBrick(eng::GameObject* o) { return o && isOrdinaryBrick && isOrdinaryBrick(o); }
  static bool IsDying(eng::GameObject* o) { return o && isDying && isDying(o); }
  static bool IsDead(eng::GameObject* o) { return o && isDead && isDead(o); }
  static bool PassesThrough(eng::GameObject* o) { return o && passesThrough && passesThrough(o); }
  static void Reset() { isBrick = isOrdinaryBrick = isDying = isDead = passesThrough = nullptr; }
};
