#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/ui/ButtonFeedback.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycast.h"

namespace eng {

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  ApplyLook();
}

void Button::Start() {
  if (ButtonFeedback* feedback = Engine::Current()->Get<ButtonFeedback>())
    if (feedback->onStart) feedback->onStart(*this);
  ApplyLook();
}

void Button::OnDisable() {
  pressed_ = false;
  ApplyLook();
}

bool Button::HitByPointer() const {
  Input* in = Engine::Current()->Get<Input>();
  if (!in) return false;
  GameObject* hit = UIRaycast::Raycast(in->PointerScreen());
  return hit && hit->GetComponentInParent<Button>() == this;
}

bool Button::HitAtRest() const {
  auto* rt = GetComponent<RectTransform>();
  if (animatePress || !rt) return HitByPointer();
  const float scale = rt->scale;
  const Vec2 squash = rt->squash;
  rt->scale = restScale;
  rt->squash = {1, 1};
  const bool hit = HitByPointer();
  rt->scale = scale;
  rt->squash = squash;
  return hit;
}

bool Button::PressBeganHere() const {
  Input* in = Engine::Current()->Get<Input>();
  if (!in || in->pressTarget() != Input::PressTarget::UI) return false;
  GameObject* element = in->PressElement();
  return element && element->GetComponentInParent<Button>() == this && in->PressSettledSeconds() >= settleSeconds;
}

void Button::Update() {
  Input* in = Engine::Current()->Get<Input>();
  if (!in || !interactable_) return;
  if (in->PointerDown() && PressBeganHere()) pressed_ = true;
  // A list took the press over as a drag: the button under the finger stops looking pressed.
  if (pressed_ && in->PressDragged()) pressed_ = false;
  if (pressed_ && in->PointerUp()) {
    // Unsquash first: the press animation must not shrink the area that takes the release.
    pressed_ = false;
    ApplyLook();
    bool inside = HitAtRest();
    if (inside && onClick) onClick();  // may destroy or disable this button
    return;
  }
  if (pressed_ && !in->PointerHeld()) pressed_ = false;  // the press ended unseen (focus lost)
  ApplyLook();
}

namespace {
// Walks the subtree in place: a button looks itself over every frame, and a list of many buttons
// must not allocate for it.
void SetDimmed(GameObject* go, bool dimmed) {
  for (auto& c : go->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get())) g->dimmed = dimmed;
  for (Transform* child : go->transform()->children()) SetDimmed(child->gameObject(), dimmed);
}
}  // namespace

void Button::ApplyLook() {
  if (animatePress)
    if (auto* rt = GetComponent<RectTransform>()) rt->scale = pressed_ ? pressedScale : 1.0f;
  SetDimmed(gameObject(), !interactable_);
}

}  // namespace eng
