/*
 * Holds a sequence for m_Time seconds: the base Step counts dur up and nothing is applied.
 */
#pragma once
#include "game/framework/transform/TransformEffectElement.h"

// Lets m_Time seconds pass.
class WaitEffect : public TransformEffectElement {
 public:
  WaitEffect() { m_Name = "Wait Effect Item"; }
  Kind kind() const override { return Kind::Wait; }
  void ToEnd() override { dur = Time(); }

 protected:
  void Apply(float) override {}
};
