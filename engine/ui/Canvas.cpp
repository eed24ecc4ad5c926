#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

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
  if (referenceWidth > 1) s = std::min(s, px.x / referenceWidth);
  return s > 1e-4f ? s : 1e-4f;
}

Vec2 Canvas::size() const { return ScreenPixels() / scaleFactor(); }

Rect Canvas::safeRect() const {
  Vec2 px = ScreenPixels();
  if (safeArea_.width <= 0 || safeArea_.height <= 0) return {0, 0, size().x, size().y};
  float s = scaleFactor();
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

void Canvas::Draw(Renderer& renderer) {
  Affine2 m = CanvasToScreen();
  for (Graphic* g : Graphics()) g->DrawUI(renderer, m, sortingLayer, sortingOrder);
}

}  // namespace eng
