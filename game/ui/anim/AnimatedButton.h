#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ui/anim/ImageLook.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

// A button that squashes while pressed and springs back, with optional looks for its enabled,
// disabled and pressed states. It takes at most one click per half second of real time, so a double
// tap acts once, also in dialogs, which hold game time. Presses are read through an eng::Button on
// the same object (made when missing), so what a press belongs to is decided as for every button.
class AnimatedButton : public eng::Component {
 public:
  static constexpr float kClickInterval = 0.5f;   // real seconds
  static constexpr float kPressSeconds = 0.1f;
  static constexpr float kReleaseSeconds = 1.0f / 6.0f;
  static constexpr float kPressedLookSeconds = 0.075f;
  static constexpr eng::Vec2 kPressedSquash{0.9f, 0.85f};

  bool interactable = true;
  std::optional<ImageLook> normalSprite;
  std::optional<ImageLook> disableSprite;
  std::function<void()> m_onClick;
  bool isSound = true;
  bool isClose = false;
  bool hasAnim = true;
  float minInterval = kClickInterval;
  bool blockInput = false;
  float realtimeSinceStartup = 0;  // real time of the last press
  bool isDown = false;
  eng::Vec2 originScale{1, 1};
  eng::Image* btnImg = nullptr;
  ImageLook commonSprite;
  std::optional<ImageLook> clickSprite;

  std::function<void()>& onClick() { return m_onClick; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on);
  // A press and a release as if touched.
  void Click();
  // Invokes onClick while the button is active.
  void Press();

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Accepts() const;
  void OnPressed();
  void OnReleased();
  void OnClicked();
  void ApplyStateLook();
  eng::Button* button_ = nullptr;
  bool wasPressed_ = false;
  bool pressAnimated_ = false;
  double blockedUntil_ = 0;
};
