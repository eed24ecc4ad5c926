#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace eng {

// Clickable UI element: needs a RectTransform and a raycast-target Graphic on its object. A click is
// a press and a release both on the button; while pressed it squashes to pressedScale.
class Button : public Component {
 public:
  std::function<void()> onClick;
  float pressedScale = 0.92f;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool pressed() const { return pressed_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool HitByPointer() const;
  void ApplyLook();
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace eng
