#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Canvas;

// Layout of a UI element inside its parent's rectangle, in canvas units with y up. Anchors are
// fractions of the parent rectangle (min = max: a point, else a stretch), sizeDelta adds to the
// anchored span, anchoredPosition moves the pivot from its anchored place. `scale` shrinks or grows
// the element and its children around the pivot.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  float scale = 1;
  // A squash of the element's own width and height (a pressed button); its contents shrink with the
  // smaller of the two.
  Vec2 squash{1, 1};
  bool fitSafeArea = false;  // take the canvas's safe area as the rectangle, ignoring the rest

  struct Resolved {
    Rect rect;          // canvas units, y up
    float scale = 1;    // product of the scales of this element and its ancestors
  };

  RectTransform() = default;
  // A fixed-size element at a point anchor.
  RectTransform(Vec2 anchor, Vec2 size, Vec2 position = {0, 0})
      : anchorMin(anchor), anchorMax(anchor), sizeDelta(size), anchoredPosition(position) {}

  // Stretches over the parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  Resolved Resolve() const;
  Rect rect() const { return Resolve().rect; }
  Canvas* canvas() const;
};

}  // namespace eng
