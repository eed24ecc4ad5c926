/*
 * Dims the canvas with four rectangles around a hole and frames the hole with four thin edges.
 * Build creates the eight elements once and has to come before Place, which moves and resizes them
 * for each new hole. ScreenToCanvas prepares the hole from screen pixels.
 */
#include "game/ui/guide/GuideSpotlight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;

namespace {
// Anchor and pivot are both the lower left corner, so Set can take plain canvas coordinates.
RectTransform* Corner(eng::Transform* parent, const char* name) {
  RectTransform* rt = UiBuild::Node(name, parent, RectTransform({0, 0}, {0, 0}));
  rt->pivot = {0, 0};
  return rt;
}
void Set(RectTransform* rt, float x, float y, float w, float h) {
  rt->anchoredPosition = {x, y};
  rt->sizeDelta = {std::max(0.0f, w), std::max(0.0f, h)};
}
}  // namespace

void GuideSpotlight::Build(eng::Transform* parent) {
  for (auto*& band : bands_) {
    band = Corner(parent, "Dim");
    band->gameObject()->AddComponent<eng::Image>(Palette::GuideDim)->raycastTarget = false;
  }
  // The rim: four thin gold edges just outside the hole.
  for (auto*& edge : rim_) {
    edge = Corner(parent, "Rim");
    edge->gameObject()->AddComponent<eng::Image>(Palette::GuideRim, 2)->raycastTarget = false;
  }
}

void GuideSpotlight::Place(const eng::Canvas& canvas, Rect hole) {
  const Vec2 size = canvas.size();
  hole_ = hole;
  // An empty hole has no edge to frame: the first band covers the canvas, the others shrink to
  // nothing and the rim is hidden.
  if (hole.width <= 0 || hole.height <= 0) {
    Set(bands_[0], 0, 0, size.x, size.y);
    for (int i = 1; i < 4; ++i) Set(bands_[i], 0, 0, 0, 0);
    for (auto* edge : rim_) edge->gameObject()->SetActive(false);
    return;
  }
  // Clamped so that a hole partly off the canvas still gives bands that meet. On a 540 by 960
  // canvas, a hole at (100, 200) of 80 by 60 leaves 200 below, 700 above, 100 to the left and 360
  // to the right.
  const float left = std::clamp(hole.x, 0.0f, size.x), right = std::clamp(hole.xMax(), 0.0f, size.x);
  const float bottom = std::clamp(hole.y, 0.0f, size.y), top = std::clamp(hole.yMax(), 0.0f, size.y);
  Set(bands_[0], 0, 0, size.x, bottom);                      // below
  Set(bands_[1], 0, top, size.x, size.y - top);              // above
  Set(bands_[2], 0, bottom, left, top - bottom);             // left
  Set(bands_[3], right, bottom, size.x - right, top - bottom);  // right
  const float w = kRimWidth;
  // Shown again in case the last hole was empty.
  for (auto* edge : rim_) edge->gameObject()->SetActive(true);
  // The rim follows the unclamped hole. Its horizontal edges are longer by w at both ends to fill
  // the corners: 88 units for a hole 80 wide.
  Set(rim_[0], hole.x - w, hole.y - w, hole.width + 2 * w, w);
  Set(rim_[1], hole.x - w, hole.yMax(), hole.width + 2 * w, w);
  Set(rim_[2], hole.x - w, hole.y, w, hole.height);
  Set(rim_[3], hole.xMax(), hole.y, w, hole.height);
}

Rect GuideSpotlight::ScreenToCanvas(const eng::Canvas& canvas, Vec2 pixelMin, Vec2 pixelMax) {
  // Flipping y swaps the upper and lower corners, so the smaller and larger values are sorted out
  // again.
  const Vec2 a = canvas.ScreenToCanvas(pixelMin), b = canvas.ScreenToCanvas(pixelMax);
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}
