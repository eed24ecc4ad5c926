#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// Two arrows sliding down one after the other, forever: each fades in, moves from 0.25 above its
// object to 0.25 below in 2 s and fades out, the second a second behind the first.
class ArrowFrame : public eng::Component {
 public:
  static constexpr float kTop = 0.25f;
  static constexpr float kCycle = 2.0f;
  static constexpr float kFade = 0.5f;

  eng::Transform* arrow1 = nullptr;
  eng::Transform* arrow2 = nullptr;
  eng::Sequence seq1;
  eng::Sequence seq2;

  // A downward double-chevron pair drawn in `color`, ready to run.
  static ArrowFrame* Build(eng::Transform* parent, eng::Color color, float size = 0.3f, int sortingOrder = 0);
  // The alpha an arrow has t seconds into its cycle.
  static float AlphaAt(float t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Sequence Run(eng::Transform* arrow, float delay);
};
