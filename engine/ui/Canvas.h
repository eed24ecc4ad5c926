#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"

namespace eng {

class Graphic;

// Root of a screen-space UI. Canvas units follow the window height: the canvas is referenceHeight
// units high, so text and buttons keep their proportion on any screen; only a window narrower than
// the reference shape scales by its width instead, so a layout made for referenceWidth still fits.
// Canvases draw above the world, ordered by sortingOrder; inside one, elements draw in hierarchy order.
class Canvas : public Drawable {
 public:
  static constexpr int kSortingLayer = 1 << 20;
  float referenceHeight = 960;
  float referenceWidth = 540;  // 0: follow the height only

  Canvas() { sortingLayer = kSortingLayer; }

  float scaleFactor() const;  // pixels per canvas unit
  Vec2 size() const;          // canvas units
  // The part of the screen free of notches and bars, in pixels (top-left origin); empty: all of it.
  void SetSafeArea(Rect pixels) { safeArea_ = pixels; }
  Rect safeRect() const;      // canvas units, y up

  Affine2 CanvasToScreen() const;
  Vec2 ScreenToCanvas(Vec2 pixels) const;

  // Graphics of active objects under this canvas, in draw order.
  std::vector<Graphic*> Graphics() const;
  // The same into `out` (cleared first), for callers that keep one list and reuse it.
  void Graphics(std::vector<Graphic*>& out) const;

  void Draw(Renderer& renderer) override;

 private:
  Rect safeArea_;
};

}  // namespace eng
