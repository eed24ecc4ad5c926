/*
 * Finds a graphic's rectangle and fades its colours: alpha 0.8 under a group at 0.5 becomes 0.4,
 * dimmed 0.2.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::Shade(Color c) const {
  float a = c.a * CanvasGroup::AlphaOf(gameObject());
  return c.WithAlpha(dimmed ? a * 0.5f : a);
}

}  // namespace eng
