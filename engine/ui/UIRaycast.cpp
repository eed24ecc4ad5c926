#include "engine/ui/UIRaycast.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

GameObject* UIRaycast::Raycast(Vec2 screen) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  // Kept between calls: a wheel over a list asks every frame it turns, and must not allocate.
  static std::vector<Canvas*> canvases;
  static std::vector<Graphic*> graphics;
  canvases.clear();
  Engine::Service<DrawRegistry>().ForEach([&](Drawable& d) {
    if (auto* c = dynamic_cast<Canvas*>(&d); c && c->isActiveAndEnabled()) canvases.push_back(c);
  });
  // Drawn last is on top: higher order first, and of equal order the later one.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
    Vec2 p = (*ci)->ScreenToCanvas(screen);
    (*ci)->Graphics(graphics);
    for (auto gi = graphics.rbegin(); gi != graphics.rend(); ++gi) {
      Graphic* g = *gi;
      if (!g->raycastTarget) continue;
      RectTransform* rt = g->rectTransform();
      if (rt && rt->rect().Contains(p) && RectMask::Allows(g->gameObject(), p)) return g->gameObject();
    }
  }
  return nullptr;
}

bool UIRaycast::IsPointerOverUI() {
  Engine* e = Engine::Current();
  Input* in = e ? e->Get<Input>() : nullptr;
  return in && Raycast(in->PointerScreen()) != nullptr;
}

}  // namespace eng
