/*
 * Converts between screen pixels and canvas units and draws the UI subtree. The conversions derive
 * from scaleFactor(), computed from the Camera service's current screen size on each call, so
 * nothing here is cached across a resize. Draw() builds the matrix once and DrawWalk hands it to
 * the graphics, an object's own before its children's, narrowing the renderer's clip at masks.
 * Collect() walks in the same order but takes no notice of masks.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
Vec2 ScreenPixels() {
  Camera& cam = Engine::Service<Camera>();
  return {static_cast<float>(cam.screenWidth()), static_cast<float>(cam.screenHeight())};
}
void Collect(GameObject* go, std::vector<Graphic*>& out) {
  if (!go->activeInHierarchy()) return;
  for (auto& c : go->components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->destroyed()) out.push_back(g);
  for (Transform* ch : go->transform()->children()) Collect(ch->gameObject(), out);
}
}  // namespace

float Canvas::scaleFactor() const {
  Vec2 px = ScreenPixels();
  float s = px.y / (referenceHeight > 1 ? referenceHeight : 1);
  // The smaller ratio wins: with the default 540 x 960 reference, a 600 x 1920 window gives min(2,
  // 1.11) = 1.11, so the canvas is 540 wide and about 1728 high.
  if (referenceWidth > 1) s = std::min(s, px.x / referenceWidth);
  // The floor keeps the divisions by this factor finite when the window has no size.
  return s > 1e-4f ? s : 1e-4f;
}

Vec2 Canvas::size() const { return ScreenPixels() / scaleFactor(); }

Rect Canvas::safeRect() const {
  Vec2 px = ScreenPixels();
  if (safeArea_.width <= 0 || safeArea_.height <= 0) return {0, 0, size().x, size().y};
  float s = scaleFactor();
  // The area's lower edge in pixels becomes y: on a 1920 high screen at scale 2, y 100 and height
  // 1700 give (1920 - 1800) / 2 = 60.
  return {safeArea_.x / s, (px.y - safeArea_.yMax()) / s, safeArea_.width / s, safeArea_.height / s};
}

Affine2 Canvas::CanvasToScreen() const {
  float s = scaleFactor();
  Affine2 m;
  m.a = s;
  m.d = -s;
  m.tx = 0;
  m.ty = ScreenPixels().y;
  return m;
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
  float s = scaleFactor();
  return {p.x / s, (ScreenPixels().y - p.y) / s};
}

std::vector<Graphic*> Canvas::Graphics() const {
  std::vector<Graphic*> out;
  Collect(gameObject(), out);
  return out;
}

void Canvas::Graphics(std::vector<Graphic*>& out) const {
  out.clear();
  Collect(gameObject(), out);
}

namespace {
struct DrawWalk {
  Renderer& renderer;
  const Affine2& toScreen;
  int layer, order;

  // In hierarchy order, as Graphics() lists them, without building the list: a canvas is drawn every
  // frame. A mask narrows the clip for its subtree; a subtree masked to nothing is not drawn.
  void Visit(GameObject* go, const Rect* clip) {
    if (!go->activeInHierarchy()) return;
    const Rect* outer = clip;
    Rect own;
    if (auto* mask = go->GetComponent<RectMask>(); mask && mask->enabled()) {
      if (auto* rt = go->GetComponent<RectTransform>()) {
        const Rect r = rt->rect();
        // Canvas units (y up) to screen pixels (y down).
        const float s = toScreen.a;
        own = {r.x * s + toScreen.tx, toScreen.ty - r.yMax() * s, r.width * s, r.height * s};
        if (clip) {
          const float x0 = std::max(own.x, clip->x), y0 = std::max(own.y, clip->y);
          const float x1 = std::min(own.xMax(), clip->xMax()), y1 = std::min(own.yMax(), clip->yMax());
          own = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        // Masks that do not overlap were clamped to zero size above; leaving before SetClip means
        // there is no clip to restore.
        if (own.width <= 0 || own.height <= 0) return;
        clip = &own;
        renderer.SetClip(own);
      }
    }
    for (auto& c : go->components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !g->destroyed())
        g->DrawUI(renderer, toScreen, layer, order);
    for (Transform* ch : go->transform()->children()) Visit(ch->gameObject(), clip);
    // Only a call that set its own clip points at its local rectangle, so an inherited clip is
    // left alone.
    if (clip == &own) {
      // Back to the clip around this mask for the siblings that follow.
      if (outer)
        renderer.SetClip(*outer);
      else
        renderer.ClearClip();
    }
  }
};
}  // namespace

void Canvas::Draw(Renderer& renderer) {
  Affine2 m = CanvasToScreen();
  DrawWalk walk{renderer, m, sortingLayer, sortingOrder};
  walk.Visit(gameObject(), nullptr);
}

}  // namespace eng
