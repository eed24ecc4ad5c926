#pragma once
#include <optional>

class BallBase;

// Damage handed to whatever a ball (or an effect) hits.
struct DamageInfo {
  int Attck = 0;
  BallBase* HitObj = nullptr;  // null when an effect (laser, lightning, bomb) does the damage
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
