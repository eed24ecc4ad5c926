#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace eng {

// Clickable UI element: needs a RectTransform and a raycast-target Graphic on its object. A click is
// a press that began on the button (as Input decided when it went down) and a release on it; while
// pressed it squashes to pressedScale.
class Button : public Component {
 public:
  // What buttons that spend the player's coins ask of a press: that the screen has stood still for
  // this long before it began, so a tap meant for a window that just went away cannot pay.
  static constexpr float kPaidSettleSeconds = 0.8f;

  std::function<void()> onClick;
  float pressedScale = 0.92f;
  // Off when a press animation of the scene's own scales the button (ButtonFeedback); the release is
  // then still taken over the button's size at rest, restScale with no squash.
  bool animatePress = true;
  float restScale = 1;
  // A press counts only when it began at least this long after a window last opened or closed.
  float settleSeconds = 0;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool pressed() const { return pressed_; }
  // Whether the pointer is over this button now (at its size at rest, whatever its press animation).
  bool hovered() const { return HitAtRest(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool HitByPointer() const;
  bool HitAtRest() const;
  bool PressBeganHere() const;
  void ApplyLook();
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace eng
