#pragma once
#include <functional>

#include "engine/core/Life.h"
#include "engine/core/Math.h"
#include "game/framework/BaseEffect.h"

class BrickBase;

// The plane an aircraft brick sends out: it flies a curve from the aircraft to its target, nose along
// the path, then calls back. The curve leaves at `angle` degrees off the straight line (the sign picks
// the side) and bends back onto the target.
class AircraftFlight : public BaseEffect {
 public:
  static constexpr float kFlightTime = 0.9f;
  static constexpr const char* kName = "AircraftDieEffect";

  // The effect's object: a small plane drawn over the bricks.
  static eng::GameObject* Build(eng::GameObject* parent);
  // Point of the curve at t in [0, 1].
  static eng::Vec2 CurvePoint(eng::Vec2 from, eng::Vec2 to, float angle, float t);

  void PlayAnim(eng::Vec2 from, eng::Vec2 to, float angle, BrickBase* brick, std::function<void()> onComplete);
  bool Flying() const { return flying_; }

 protected:
  void OnDisable() override;

 private:
  bool flying_ = false;
  eng::Weak<BrickBase> target_;
};
