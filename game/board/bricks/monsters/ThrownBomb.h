#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "game/framework/BaseEffect.h"

// The bomb a thrower sends at the cannon: it flies there in one second, swelling as it rises and
// shrinking as it falls, bursts where it lands and then calls back.
class ThrownBomb : public BaseEffect {
 public:
  static constexpr const char* kName = "ThrownBomb";
  static constexpr float kFlightTime = 1.0f;
  static constexpr float kRiseScale = 1.2f;
  static constexpr float kFallScale = 0.9f;
  // Height of the throw's arc at its middle, in world units.
  static constexpr float kArcHeight = 0.6f;

  static eng::GameObject* Build(eng::GameObject* parent);
  // Where the bomb is at t in [0, 1] of its flight.
  static eng::Vec2 FlightPoint(eng::Vec2 from, eng::Vec2 to, float t);

  // Flies from `from` to where `target` says the cannon is (asked every frame: the cannon may still be
  // sliding to its place), `size` world units across.
  void Throw(eng::Vec2 from, std::function<eng::Vec2()> target, float size, std::function<void()> onLanded);
  bool Flying() const { return flying_; }

 protected:
  void OnDisable() override;

 private:
  bool flying_ = false;
};
