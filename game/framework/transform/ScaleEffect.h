#pragma once
#include "game/framework/transform/TransformEffectElement.h"

// Scales the target's local scale; a UI element (one with a RectTransform) by its uniform scale, from
// the x channel.
class ScaleEffect : public TransformEffectElement {
 public:
  ScaleEffect() { m_Name = "Scale Effect Item"; }
  Kind kind() const override { return Kind::Scale; }
  void ToEnd() override { Apply(Inverted ? 0.0f : 1.0f); }

 protected:
  void Apply(float t) override;
};
