#pragma once
#include "engine/core/Component.h"

// Spins its object about its own axis at `speed` degrees a second of real time, so it turns on while
// the game's time scale is 0 (a dialog or a video).
class RotateAnimation : public eng::Component {
 public:
  float speed = -75;
  float lastTime = 0;
  bool isCancled = false;

  void StopAnim() { isCancled = true; }
  void StartAnim();

 protected:
  void OnEnable() override;
  void Update() override;
};
