#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;
class RectTransform;

// A scroll view: this object's RectTransform is the viewport, `content` the rectangle that moves
// inside it. The offset is how far the content has moved from its rest (top for a vertical view,
// left for a horizontal one), kept between 0 and the content's excess over the viewport. A press that
// begins inside moves it once the finger has travelled kDragThreshold (the press then clicks
// nothing), a release keeps the speed and lets it run out (inertia), and the mouse wheel over the
// viewport steps it. Movement runs on real time, so a list scrolls while the game stands still.
class ScrollRect : public Component {
 public:
  enum class Axis { Vertical, Horizontal };
  using ValueChanged = std::function<void(float offset)>;

  static constexpr float kDragThreshold = 12;      // canvas units
  static constexpr float kWheelStep = 90;          // canvas units per notch
  static constexpr float kDecelerationRate = 0.135f;  // share of the speed left after one second
  static constexpr float kStopSpeed = 12;          // canvas units a second

  RectTransform* content = nullptr;
  Axis axis = Axis::Vertical;

  float offset() const { return offset_; }
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  // The largest offset: the content's length past the viewport's, 0 when it fits.
  float MaxOffset() const;
  float ViewportExtent() const;
  // Moves the content, held to [0, MaxOffset()], stopping any inertia; listeners hear of a change.
  void SetOffset(float offset);
  void StopMovement() { velocity_ = 0; }

  void AddValueChanged(ValueChanged listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool Move(float offset);  // true when the offset changed
  void Apply();
  void Notify();
  float AlongAxis(Vec2 canvasPoint) const;
  bool PressBeganInside() const;
  // Whether element lies in this view's subtree (the topmost UI under the pointer, for the wheel).
  bool Contains(const GameObject* element) const;

  float offset_ = 0;
  float velocity_ = 0;
  mutable float lastExtent_ = 0, lastContent_ = 0;  // the lengths while the scale was last above 0
  bool tracking_ = false, dragging_ = false;
  float pressAt_ = 0, offsetAtPress_ = 0, lastOffset_ = 0;
  std::vector<ValueChanged> listeners_;
};

}  // namespace eng
