#pragma once
#include <optional>

#include "engine/core/Math.h"

class BallBase;

// Damage handed to whatever a ball (or an effect) hits.
struct DamageInfo {
  DamageInfo(int attack = 0, BallBase* ball = nullptr) : Attck(attack), HitObj(ball) {}
  int Attck = 0;
  BallBase* HitObj = nullptr;  // null when an effect (laser, lightning, bomb) does the damage
  std::optional<eng::Vec2> hitPoint;  // where a ball touched, for the hit's sparkle
};

// A hit's answer: when every object a ball touched says continueMove, the ball passes through.
struct InjureResult {
  bool continueMove = false;
};

class IInjured {
 public:
  virtual ~IInjured() = default;
  virtual std::optional<InjureResult> Injured(const DamageInfo& info) = 0;
};
