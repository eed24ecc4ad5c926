#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Character;

// Tapping the cannon swaps this turn's colour with the next one's, when the level has more than one.
class CannonTapControl : public eng::Component {
 public:
  static constexpr float kRadius = 0.35f;  // world units around the cannon
  Character* character = nullptr;

  // Whether the control is shown and the screen point lies on it.
  static bool Covers(const Character* c, eng::Vec2 screen);

 protected:
  void Update() override;

 private:
  bool armed = false;  // the press began on the control
};
