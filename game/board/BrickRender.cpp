/*
 * Works out the colours and draw orders of one brick from stored base values. Tint, fade and flash
 * end times are kept apart and combined in ApplyColours, which LateUpdate repeats, so a flash ends
 * without anyone resetting a colour. Orders are written only by SetSortLayer, so an Insert or
 * Remove shows at the next call of it.
 */
#include "game/board/BrickRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void BrickRender::Awake() { sortingGroupList = sortingGroups; }

void BrickRender::DoBornAnim() {
  // An earlier fade still running would write alpha against the new one.
  if (auto* tm = eng::TweenManager::Find()) tm->Kill(this);
  SetAlpha(0);
  eng::DOValue(0, 1, kBornTime, [this](float a) { SetAlpha(a); }).SetEase(eng::Ease::Linear).SetTarget(this);
}

void BrickRender::SetAlpha(float a) {
  alpha = a;
  ApplyColours();
}

void BrickRender::SetTint(eng::SpriteRenderer* shape, eng::Color c) {
  for (auto& t : tints_)
    if (t.shape == shape) {
      t.base = c;
      return;
    }
  tints_.push_back({shape, c});
}

eng::Color BrickRender::TintOf(const eng::SpriteRenderer* shape) const {
  for (auto& t : tints_)
    if (t.shape == shape) return t.base;
  return Palette::White;
}

void BrickRender::SetShapeVisible(eng::SpriteRenderer* shape, bool on) { shape->SetEnabled(on); }

void BrickRender::SetSortLayer(int layer) {
  sortLayer = layer;
  // Too many groups are only reported; they still get orders, past sortLayer + 9.
  if (static_cast<int>(sortingGroupList.size()) > kMaxGroups) std::fprintf(stderr, "sortingGroups: not enough orders\n");
  ApplyOrders();
}

void BrickRender::Insert(int index, eng::GameObject* obj) {
  index = std::clamp(index, 0, static_cast<int>(sortingGroupList.size()));
  sortingGroupList.insert(sortingGroupList.begin() + index, obj);
}

void BrickRender::Remove(eng::GameObject* obj) {
  auto it = std::find(sortingGroupList.begin(), sortingGroupList.end(), obj);
  if (it != sortingGroupList.end()) sortingGroupList.erase(it);
}

void BrickRender::Flash() {
  double now = eng::Time::time();
  flashUntil = now + kFlashTime;
  shakeUntil = now + kNumberShakeTime;  // the colours follow in LateUpdate, before anything is drawn
  eng::Engine::RequestNextFrame();
}

bool BrickRender::IsFlashing() const { return eng::Time::time() < flashUntil; }

void BrickRender::ApplyOrders() {
  for (auto* o : bodyObjects)
    for (auto* r : o->GetComponentsInChildren<eng::Drawable>(true)) {
      r->sortingLayer = kBrickSortingLayer;
      r->sortingOrder = sortLayer;
    }
  for (size_t i = 0; i < sortingGroupList.size(); ++i)
    for (auto* r : sortingGroupList[i]->GetComponentsInChildren<eng::Drawable>(true)) {
      r->sortingLayer = kBrickSortingLayer;
      // With sortLayer 20 the body has 20 and the groups 21, 22 and so on.
      r->sortingOrder = sortLayer + static_cast<int>(i) + 1;
    }
}

void BrickRender::ApplyColours() {
  bool flash = IsFlashing();
  for (auto& t : tints_) {
    eng::Color c = flash ? eng::Color::Lerp(t.base, Palette::White, 0.85f) : t.base;
    // Opacity ignores the flash: base alpha 0.5 at fade 0.5 gives 0.25.
    c.a = t.base.a * alpha;
    t.shape->color = c;
  }
  if (number) number->color = Palette::Text.WithAlpha(alpha * numberAlpha);
}

void BrickRender::LateUpdate() {
  ApplyColours();
  double now = eng::Time::time();
  // The number shakes on after the white is gone: 0.15 s against 0.06 s.
  if (now < flashUntil || now < shakeUntil) eng::Engine::RequestNextFrame();  // the hit fades
  if (!number) return;
  if (now < shakeUntil) {
    // The swing shrinks linearly from 0.03 to 0; with 0.075 s left it is 0.015.
    float k = static_cast<float>((shakeUntil - now) / kNumberShakeTime) * 0.03f;
    float a = static_cast<float>(now) * 90.0f;
    number->offset = {k * std::sin(a), k * std::cos(a * 1.3f)};
  } else {
    number->offset = {0, 0};
  }
}
