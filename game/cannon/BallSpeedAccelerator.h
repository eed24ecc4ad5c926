#pragma once
#include "engine/core/Component.h"

class Character;

// Speeds the balls up when a volley lasts long, then keeps repairing looping or stuck balls.
class BallSpeedAccelerator : public eng::Component {
 public:
  Character* character = nullptr;
  float speedUpTimer = 0;
  int speedUpStep = 0;
  bool isWorking = false;
  bool speedUpVisible = false;  // the HUD's speed-up indicator

  void Startup(Character* c) { character = c; }
  void StartWork() { isWorking = true; }
  void Reset();

 protected:
  void Update() override;

 private:
  void SpeedUp(float rate);
  eng::Routine EndlessCheck();
  eng::Routine HideIndicator();
  eng::RoutineHandle endlessCheckRoutine, hideRoutine;
};
