/*
 * Polls an eng::Button each late frame and tweens the scale of its rectangle between the resting
 * size and a zoomed one. Start records the resting scale and switches off the button's own press
 * animation, so that one owner drives the scale. Sound follows press and release alone, whereas
 * the zoom also needs the pointer over the button.
 */
#include "game/ui/anim/ButtonDownEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/SoundHelper.h"
#include "game/ui/anim/AnimatedButton.h"

void ButtonDownEffect::InstallFor(eng::Button& button) {
  eng::GameObject* go = button.gameObject();
  // AnimatedButton gives its own press feedback, so the two are not combined on one object.
  if (go->GetComponent<ButtonDownEffect>() || go->GetComponent<AnimatedButton>()) return;
  go->AddComponent<ButtonDownEffect>();
}

void ButtonDownEffect::Start() {
  if (!selfButton) selfButton = GetComponent<eng::Button>();
  auto* rt = GetComponent<eng::RectTransform>();
  originalScale = rt ? rt->scale : 1;
  if (selfButton) {
    selfButton->animatePress = false;
    selfButton->restScale = originalScale;
  }
}

void ButtonDownEffect::ZoomTo(float scale) {
  auto* rt = GetComponent<eng::RectTransform>();
  if (!rt) return;
  if (tweener.IsActive()) tweener.Kill();
  targetScale = scale;
  tweener = eng::DOTo([rt] { return rt->scale; }, [rt](float v) { rt->scale = v; }, scale, kZoomSeconds)
                .SetUpdate(true)  // dialogs hold game time
                .SetTarget(this);
}

void ButtonDownEffect::LateUpdate() {
  if (!selfButton || !selfButton->interactable()) {
    // A button disabled mid-press gets its resting scale back here, as the flags reset below hide
    // the later release.
    if (shownDown_) ZoomTo(originalScale);
    shownDown_ = wasPressed_ = false;
    return;
  }
  const bool pressed = selfButton->pressed();
  if (pressed && !wasPressed_) {
    isDownButton = true;
    if (isPlaySound && isPlayPressSound) SoundHelper::ButtonPress();
  }
  if (!pressed && wasPressed_) {
    isDownButton = false;
    SoundHelper::EndButtonPress();
  }
  wasPressed_ = pressed;
  // Down while pressed with the pointer on the button: leaving lets go of the zoom, coming back zooms again.
  const bool down = pressed && selfButton->hovered();
  if (down == shownDown_) return;
  shownDown_ = down;
  if (down) {
    const eng::Vec3 zoom = isZoomIn ? zoomInScale : zoomOutScale;
    if (isZoomIn) transform()->SetAsLastSibling();
    // With the default factor, a button resting at 1.2 shrinks to 1.08.
    ZoomTo(zoom.x * originalScale);
  } else {
    ZoomTo(originalScale);
  }
}

void ButtonDownEffect::OnDestroy() {
  // The tween holds a raw pointer to the rectangle, so it must not outlive this component.
  if (tweener.IsActive()) tweener.Kill();
}
