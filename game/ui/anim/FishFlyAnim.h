#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/Math.h"
#include "game/framework/BaseEffect.h"

class BrickBase;
namespace eng {
class GameObject;
}

// The plane an aircraft brick sends out, flying a cubic curve with randomised control points from
// the aircraft to its target: a narrow loop for a close target (up, or down from the lowest rows), a
// wide arc otherwise. Its up axis follows the path; it goes back to its pool when it lands.
class FishFlyAnim : public BaseEffect {
 public:
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kLoopReach = 4;      // units from the start to a close flight's control points
  static constexpr float kMinFlightSeconds = 1;

  struct Curve {
    eng::Vec2 from, c1, c2, to;
    eng::Vec2 At(float t) const;
    // Length of the path (summed over short chords).
    float Length() const;
  };

  eng::Vec2 fromPosition;
  std::vector<std::string> effectIdList;
  std::vector<eng::Vec2> visualizePath;  // the current flight's curve: start, two control points, target
  eng::Weak<BrickBase> brickBase;

  // The curve for a flight from `from` to `target` launched from board row `launcherRow`, with the
  // screen's left and right world x; draws from GameRandom.
  static Curve PlanCurve(eng::Vec2 from, eng::Vec2 target, int launcherRow, float screenLeft, float screenRight);
  // A quarter of the curve's length in seconds, at least one second.
  static float FlightSeconds(const Curve& curve);
  // The plane's rotation (degrees about z) facing `to` from `at` as the flight begins.
  static float FacingAngle(eng::Vec2 at, eng::Vec2 to);

  // A plane drawn nose up, as a template would hold it.
  static eng::GameObject* Build(eng::GameObject* parent);

  void PlayAnim(eng::Vec2 from, eng::Vec2 target, float originAngle, BrickBase* brick, std::function<void()> onComplete);
  void Recycle() override;
};
