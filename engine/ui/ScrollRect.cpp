#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRaycast.h"

namespace eng {

namespace {
// A length in layout units: the scale of an opening or pressed animation left out, so a list
// keeps its window of cells while its dialog grows in.
float LayoutLength(const RectTransform* rt, bool vertical, float fallback) {
  if (!rt) return 0;
  const RectTransform::Resolved r = rt->Resolve();
  if (r.scale <= 1e-4f) return fallback;
  return (vertical ? r.rect.height : r.rect.width) / r.scale;
}
}  // namespace

float ScrollRect::ViewportExtent() const {
  const float length = LayoutLength(GetComponent<RectTransform>(), axis == Axis::Vertical, lastExtent_);
  lastExtent_ = length;
  return length;
}

float ScrollRect::MaxOffset() const {
  const float length = LayoutLength(content, axis == Axis::Vertical, lastContent_);
  lastContent_ = length;
  return std::max(0.0f, length - ViewportExtent());
}

void ScrollRect::Apply() {
  if (!content) return;
  // Content is anchored at the viewport's top (or left): moving on means moving it up (or left).
  if (axis == Axis::Vertical)
    content->anchoredPosition.y = offset_;
  else
    content->anchoredPosition.x = -offset_;
}

void ScrollRect::Notify() {
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i](offset_);  // by index: a listener may add
}

bool ScrollRect::Move(float to) {
  to = std::clamp(to, 0.0f, MaxOffset());
  if (to == offset_) return false;
  offset_ = to;
  Apply();
  Notify();
  return true;
}

void ScrollRect::SetOffset(float to) {
  velocity_ = 0;
  if (!Move(to)) Apply();  // a content moved from outside is put back where the offset says
}

float ScrollRect::AlongAxis(Vec2 p) const { return axis == Axis::Vertical ? p.y : -p.x; }

bool ScrollRect::Contains(const GameObject* element) const {
  for (const GameObject* go = element; go;) {
    if (go == gameObject()) return true;
    const Transform* parent = go->transform()->parent();
    go = parent ? parent->gameObject() : nullptr;
  }
  return false;
}

bool ScrollRect::PressBeganInside() const {
  Input* in = Engine::Current()->Get<Input>();
  if (!in || in->pressTarget() != Input::PressTarget::UI) return false;
  return Contains(in->PressElement());
}

void ScrollRect::Update() {
  Engine* engine = Engine::Current();
  Input* in = engine ? engine->Get<Input>() : nullptr;
  const RectTransform* view = GetComponent<RectTransform>();
  Canvas* canvas = view ? view->canvas() : nullptr;
  if (!in || !canvas) return;
  const float dt = Time::unscaledDeltaTime();
  const Vec2 pointer = canvas->ScreenToCanvas(in->PointerScreen());

  if (in->PointerDown() && PressBeganInside()) {
    tracking_ = true;
    dragging_ = false;
    velocity_ = 0;  // a finger on a moving list stops it
    pressAt_ = AlongAxis(pointer);
    offsetAtPress_ = lastOffset_ = offset_;
  }
  if (tracking_ && in->PointerHeld()) {
    const float moved = AlongAxis(pointer) - pressAt_;
    if (!dragging_ && std::fabs(moved) >= kDragThreshold) {
      dragging_ = true;
      in->ClaimPressForDrag();
      pressAt_ += moved > 0 ? kDragThreshold : -kDragThreshold;  // no jump when the drag takes over
    }
    if (dragging_) {
      Move(offsetAtPress_ + AlongAxis(pointer) - pressAt_);
      // The speed of the last frames, smoothed, is what a release leaves the list with.
      if (dt > 0) velocity_ = mathf::Lerp(velocity_, (offset_ - lastOffset_) / dt, 0.5f);
      lastOffset_ = offset_;
    }
    return;
  }
  if (tracking_) {  // released (or the press ended unseen)
    tracking_ = false;
    if (!dragging_) velocity_ = 0;
    dragging_ = false;
  }

  if (in->WheelDelta() != 0 && Contains(UIRaycast::Raycast(in->PointerScreen()))) {
    velocity_ = 0;
    Move(offset_ - in->WheelDelta() * kWheelStep);
    return;
  }

  if (velocity_ != 0 && dt > 0) {
    const float before = offset_;
    Move(offset_ + velocity_ * dt);
    velocity_ *= std::pow(kDecelerationRate, dt);
    // Stopped by the ends of the content or by running out of speed.
    if (offset_ == before || std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
    if (velocity_ != 0) Engine::RequestNextFrame();
  }
}

void ScrollRect::OnDisable() {
  tracking_ = dragging_ = false;
  velocity_ = 0;
}

}  // namespace eng
