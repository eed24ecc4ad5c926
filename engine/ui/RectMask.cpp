/*
 * Tests a canvas point against the masks on the object itself and its ancestors, stopping at the
 * first miss; a mask without a RectTransform restricts nothing.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

bool RectMask::Allows(const GameObject* go, Vec2 p) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    const GameObject* o = t->gameObject();
    const RectMask* mask = o->GetComponent<RectMask>();
    if (!mask || !mask->enabled()) continue;
    const RectTransform* rt = o->GetComponent<RectTransform>();
    if (rt && !rt->rect().Contains(p)) return false;
  }
  return true;
}

}  // namespace eng
