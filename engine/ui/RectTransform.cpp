/*
 * Computes an element's rectangle in canvas units by resolving its parents first. Resolve()
 * recurses through the nearest ancestor with a RectTransform, or starts from the canvas size when
 * there is none. Nothing is stored, so a changed field shows at the next call.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace eng {

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  // Insets of 10 left and 30 right in a 200 wide parent give a width of 160 and a shift of -10:
  // the span 10 to 170.
  anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

RectTransform::Resolved RectTransform::Resolve() const {
  Resolved parent;
  Canvas* owningCanvas = nullptr;
  bool found = false;
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (auto* rt = go->GetComponent<RectTransform>()) {
      parent = rt->Resolve();
      found = true;
      break;
    }
    if (auto* c = go->GetComponent<Canvas>()) {
      owningCanvas = c;
      break;
    }
  }
  if (!found) {
    if (!owningCanvas) owningCanvas = GetComponent<Canvas>();
    Vec2 size = owningCanvas ? owningCanvas->size() : Vec2{0, 0};
    parent.rect = {0, 0, size.x, size.y};
    parent.scale = 1;
  }
  if (fitSafeArea) {
    Canvas* c = canvas();
    Resolved r;
    r.rect = c ? c->safeRect() : parent.rect;
    r.scale = parent.scale * scale;
    return r;
  }
  const Rect& p = parent.rect;
  Vec2 aMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  Vec2 aMax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
  // The parent's rectangle already contains its scale, so only the element's own lengths,
  // sizeDelta and anchoredPosition, are multiplied by it.
  Vec2 size = (aMax - aMin) + sizeDelta * parent.scale;
  Vec2 pivotAt = aMin + Vec2{(aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y} + anchoredPosition * parent.scale;
  size *= scale;
  size.x *= squash.x;
  size.y *= squash.y;
  Resolved r;
  r.rect = {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
  r.scale = parent.scale * scale * std::min(squash.x, squash.y);
  return r;
}

}  // namespace eng
