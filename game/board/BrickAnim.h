#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class BrickRender;

// The brick's animation state without a skeletal runtime: idle blend re-chosen now and then (a
// zombie's eyes glance by it), a short hit state, a move state and the die flag. A zombie's face
// breathes (scale +-3 %) while it idles.
class BrickAnim : public eng::Component {
 public:
  static constexpr float kInjuredTime = 0.1333f;
  static constexpr float kMoveDownTime = 0.5f;
  static constexpr float kBreathAmount = 0.03f;
  static constexpr float kBreathPeriod = 2.4f;

  bool RandomIdle = true;
  float idleStateTime = 2.0f;
  double currentIdleTime = 0;
  // The idle blend in [0, 1]; -1 while not idling.
  float idleState = 0;
  bool die = false;
  std::string state = "Idle 0";
  // Child drawn as the face (zombies); breathes while idling.
  eng::Transform* face = nullptr;

  void OnEnterIdle(float weight);
  void OnExitIdle();
  void OnInjured();
  void OnMoveDown();
  void OnDie();
  // Marks a state by name that none of the built-in states matches (stops the timed return to idle).
  void SetState(const std::string& name) { state = "~" + name; }
  void ResetAnim();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Looks vary per brick and over time without drawing on the game's random source, so what the
  // player sees never shifts the game's own draws.
  float Noise();
  BrickRender* render_ = nullptr;
  uint32_t noiseSeed_ = 0;
  uint32_t noiseCount_ = 0;
  double stateUntil_ = -1;  // time at which the hit or move state returns to idle
  float breathPhase_ = 0;
};
