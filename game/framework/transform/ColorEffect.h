#pragma once
#include "game/framework/transform/TransformEffectElement.h"

// Changes the colour of one carrier on the target: a UI graphic, a text or a sprite. Without that
// carrier (or for a shadow or a mesh material, which the game does not draw) it runs its time and
// changes nothing, so the sequence goes on.
class ColorEffect : public TransformEffectElement {
 public:
  ColorEffect() { m_Name = "Color Effect Item"; }
  Kind kind() const override { return Kind::Color; }
  void ToEnd() override { Apply(Inverted ? 0.0f : 1.0f); }
  // The carrier's colour now (white without one).
  eng::Color GetNowColor() const;

 protected:
  void Apply(float t) override;

 private:
  bool FindCarrier() const;
};
