#pragma once
#include "game/framework/transform/TransformEffectElement.h"

// Moves the target's local position (a Bezier curve: its world position along bezierSpline); a UI
// element (one with a RectTransform) moves by its anchored position.
class MoveEffect : public TransformEffectElement {
 public:
  MoveEffect() { m_Name = "Move Effect Item"; }
  Kind kind() const override { return Kind::Move; }
  // Backwards the target first jumps to the far end, where a backward play begins.
  void CallStartEvent() override;
  void ToEnd() override { Apply(Inverted ? 0.0f : 1.0f); }

 protected:
  void Apply(float t) override;
};
