/*
 * Multiplies the clamped alphas met while climbing from the object itself to the root: groups at
 * 0.5 and 0.4 give 0.2, a null object 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

float CanvasGroup::AlphaOf(const GameObject* go) {
  float a = 1;
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->destroyed())
        a *= std::clamp(g->alpha, 0.0f, 1.0f);
  return a;
}

}  // namespace eng
