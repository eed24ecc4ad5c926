#pragma once
#include "game/framework/transform/TransformEffectElement.h"

// Turns the target about z (the z of the Euler angles; the game is flat).
class RotationEffect : public TransformEffectElement {
 public:
  bool optimalRotation = false;  // each axis's turn taken modulo 360, keeping its sign

  RotationEffect() { m_Name = "Rotation Effect Item"; }
  Kind kind() const override { return Kind::Rotation; }
  void ToEnd() override { Apply(Inverted ? 0.0f : 1.0f); }

 protected:
  void Apply(float t) override;
};
