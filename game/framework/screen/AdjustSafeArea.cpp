/*
 * Turns the canvas's safe rectangle into vertical anchors, leaving the layout alone when there is
 * no canvas or no inset.
 */
#include "game/framework/screen/AdjustSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void AdjustSafeArea::Apply() {
  auto* rt = GetComponent<eng::RectTransform>();
  eng::Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  const eng::Vec2 size = canvas->size();
  const eng::Rect safe = canvas->safeRect();  // canvas units, y up
  if (size.y <= 0 || (safe.y <= 0 && safe.yMax() >= size.y)) return;
  // With height 1000 and a safe area from 50 to 900, the anchors are 0.05 and 0.9.
  rt->anchorMin = {0, safe.y / size.y};
  rt->anchorMax = {1, safe.yMax() / size.y};
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
}
