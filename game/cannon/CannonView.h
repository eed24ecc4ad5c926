#pragma once
#include "engine/render/Drawable.h"

class Character;

// The cannon: a rounded silver barrel on a small base, this turn's colour in the muzzle, the next
// beside it, and the ball count below.
class CannonView : public eng::Drawable {
 public:
  Character* character = nullptr;
  void Draw(eng::Renderer& renderer) override;

  static constexpr eng::Vec2 kMuzzleSlot{0, 0.24f};  // in the barrel's space
  static constexpr eng::Vec2 kNextSlot{0.32f, -0.08f};
};
