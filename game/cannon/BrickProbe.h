#pragma once
#include <functional>

namespace eng {
class GameObject;
}

// What balls and the aiming line need to know about a brick. Answers come from the brick on the
// object (or its parent); a hook, when set, answers instead (test fixtures use stand-in bricks).
// Every question about an object that is not a brick answers false.
class BrickProbe {
 public:
  using Hook = std::function<bool(eng::GameObject*)>;
  static inline Hook isBrick;          // a brick at all (any faction)
  static inline Hook isOrdinaryBrick;  // of the ordinary faction: used by the loop check
  static inline Hook isDying;          // its death is already under way
  static inline Hook isDead;           // no life left, or dying: used by HitStick
  static inline Hook passesThrough;    // its default hit result lets balls pass through

  static bool IsBrick(eng::GameObject* o);
  static bool IsOrdinaryBrick(eng::GameObject* o);
  static bool IsDying(eng::GameObject* o);
  static bool IsDead(eng::GameObject* o);
  static bool PassesThrough(eng::GameObject* o);
  static void Reset() { isBrick = isOrdinaryBrick = isDying = isDead = passesThrough = nullptr; }
};
