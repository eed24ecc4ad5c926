/*
 * Turns the state of an eng::Button into sounds, looks and a squash tween, and its clicks into
 * rate-limited calls of m_onClick. Two paths run side by side: LateUpdate compares the pressed
 * state with that of the last frame to find presses and releases, while the click arrives through
 * the callback set in Awake. Either may come first at a release, so neither relies on the other.
 * commonSprite holds the look to return to after a press, and is refreshed when the enabled or
 * disabled look is applied.
 */
#include "game/ui/anim/AnimatedButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/Timer.h"

namespace {
double Now() { return eng::Time::realtimeSinceStartup(); }
}  // namespace

void AnimatedButton::Awake() {
  button_ = GetComponent<eng::Button>();
  if (!button_) button_ = gameObject()->AddComponent<eng::Button>();
  button_->animatePress = false;
  // The callback lives in the button, which can outlast this component, so it holds a weak
  // reference.
  eng::Weak<AnimatedButton> self(this);
  button_->onClick = [self] {
    if (AnimatedButton* b = self.get()) b->OnClicked();
  };
}

void AnimatedButton::OnEnable() {
  blockInput = false;
  btnImg = GetComponent<eng::Image>();
  if (btnImg) commonSprite = ImageLook::Of(*btnImg);
  ApplyStateLook();
}

void AnimatedButton::OnDisable() {
  wasPressed_ = false;
  pressAnimated_ = false;
  isDown = false;
}

void AnimatedButton::SetInteractable(bool on) {
  interactable = on;
  ApplyStateLook();
}

void AnimatedButton::ApplyStateLook() {
  if (!btnImg || !normalSprite || !disableSprite) return;
  (interactable ? *normalSprite : *disableSprite).ApplyTo(*btnImg);
  commonSprite = ImageLook::Of(*btnImg);
}

// Tests the time as well as the flag, since a click can come before LateUpdate has cleared the
// flag.
bool AnimatedButton::Accepts() const {
  // The half second after a click holds further presses, on real time.
  return interactable && !(blockInput && Now() < blockedUntil_);
}

void AnimatedButton::LateUpdate() {
  if (blockInput && Now() >= blockedUntil_) blockInput = false;
  const bool pressed = button_ && button_->pressed();
  if (pressed && !wasPressed_) OnPressed();
  if (!pressed && wasPressed_) OnReleased();
  wasPressed_ = pressed;
}

void AnimatedButton::OnPressed() {
  if (!Accepts()) return;
  isDown = true;
  if (isSound) SoundHelper::ButtonPress();
  if (!hasAnim) return;
  // A refused press never gets here, so its release animates nothing.
  pressAnimated_ = true;
  auto* rt = GetComponent<eng::RectTransform>();
  if (btnImg && clickSprite) clickSprite->ApplyTo(*btnImg);
  if (!rt) return;
  if (eng::TweenManager* tm = eng::TweenManager::Find()) tm->Kill(rt);
  originScale = rt->squash;
  button_->restScale = rt->scale;
  const eng::Vec2 to{originScale.x * kPressedSquash.x, originScale.y * kPressedSquash.y};
  eng::DOTo([rt] { return eng::Vec3{rt->squash.x, rt->squash.y, 1}; },
            [rt](eng::Vec3 v) { rt->squash = {v.x, v.y}; }, eng::Vec3{to.x, to.y, 1}, kPressSeconds)
      .SetEase(eng::Ease::OutCubic)
      .SetUpdate(true)
      .SetTarget(rt);
  realtimeSinceStartup = static_cast<float>(Now());
}

void AnimatedButton::OnReleased() {
  SoundHelper::EndButtonPress();
  // The click of the same release may already have come (and cleared isDown).
  if (!pressAnimated_) return;
  pressAnimated_ = false;
  auto* rt = GetComponent<eng::RectTransform>();
  // The pressed look stays at least 0.075 s, however quick the tap.
  const float shown = static_cast<float>(Now()) - realtimeSinceStartup;
  if (btnImg) {
    eng::Weak<AnimatedButton> self(this);
    auto restore = [self] {
      if (AnimatedButton* b = self.get())
        if (b->btnImg) b->commonSprite.ApplyTo(*b->btnImg);
    };
    // A tap of 0.03 s leaves the pressed look up for another 0.045 s.
    if (shown >= kPressedLookSeconds) restore();
    else Timer::ScheduleRealtime(kPressedLookSeconds - shown, restore, this);
  }
  if (!rt) return;
  // Finishing the press tween first makes the spring start from the full squash even after a quick
  // tap.
  if (eng::TweenManager* tm = eng::TweenManager::Find()) tm->Complete(rt);
  const eng::Vec2 back = originScale;
  eng::DOTo([rt] { return eng::Vec3{rt->squash.x, rt->squash.y, 1}; },
            [rt](eng::Vec3 v) { rt->squash = {v.x, v.y}; }, eng::Vec3{back.x, back.y, 1}, kReleaseSeconds)
      .SetEase(eng::Ease::OutBack, 5)
      .SetUpdate(true)
      .SetTarget(rt);
}

void AnimatedButton::OnClicked() {
  if (!Accepts()) return;
  isDown = false;
  // Blocked before the callback runs, so with a positive minInterval a handler that clicks this
  // button again is refused.
  blockInput = true;
  blockedUntil_ = Now() + minInterval;
  Press();
}

void AnimatedButton::Click() {
  OnPressed();
  OnReleased();
  OnClicked();
}

// Checks neither interactable nor the click interval; callers that need those go through Click.
void AnimatedButton::Press() {
  if (!gameObject()->activeInHierarchy() || !enabled()) return;
  if (m_onClick) m_onClick();
}
