/*
 * Draws two chevrons out of rotated bars and runs an endless sequence on each. Build creates the
 * arrows, OnEnable puts them at the top unseen and starts the sequences half a cycle apart, and
 * OnDisable kills them, so each enabling begins afresh. An arrow's alpha has no field of its own:
 * it is read from one bar's colour and written to both.
 */
#include "game/ui/anim/ArrowFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

using namespace eng;

namespace {

void SetAlpha(Transform* arrow, float a) {
  for (SpriteRenderer* s : arrow->gameObject()->GetComponentsInChildren<SpriteRenderer>(true))
    s->color = s->color.WithAlpha(a);
}

float AlphaOf(Transform* arrow) {
  SpriteRenderer* s = arrow->gameObject()->GetComponentInChildren<SpriteRenderer>();
  return s ? s->color.a : 0;
}

Transform* Chevron(Transform* parent, Color color, float size, int order) {
  GameObject* arrow = GameObject::Create("Arrow", parent);
  // Two bars meeting in a point below: a "v".
  for (float side : {-1.f, 1.f}) {
    GameObject* bar = GameObject::Create("Bar", arrow->transform());
    // At size 0.3 the bar sits 0.075 off centre and its tilted half length of 0.105 reaches about
    // 0.074 back, so the lower ends meet.
    bar->transform()->SetLocalPosition({side * size * 0.25f, 0, 0});
    bar->transform()->SetLocalRotation(-side * 45.f);
    auto* s = bar->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{size * 0.18f, size * 0.7f},
                                                color.WithAlpha(0), size * 0.09f);
    s->sortingOrder = order;
  }
  return arrow->transform();
}

}  // namespace

ArrowFrame* ArrowFrame::Build(Transform* parent, Color color, float size, int sortingOrder) {
  GameObject* go = GameObject::Create("ArrowFrame", parent);
  // Kept inactive until both arrows are set; enabled earlier, OnEnable would find them null and
  // start nothing.
  go->SetActive(false);
  auto* frame = go->AddComponent<ArrowFrame>();
  frame->arrow1 = Chevron(go->transform(), color, size, sortingOrder);
  frame->arrow2 = Chevron(go->transform(), color, size, sortingOrder);
  go->SetActive(true);
  return frame;
}

float ArrowFrame::AlphaAt(float t) {
  t = std::clamp(t, 0.f, kCycle);
  if (t < kFade) return t / kFade;
  if (t < kCycle - kFade) return 1;
  return (kCycle - t) / kFade;
}

void ArrowFrame::OnEnable() {
  for (Transform* a : {arrow1, arrow2}) {
    if (!a) continue;
    a->SetLocalPosition({0, kTop, 0});
    SetAlpha(a, 0);
  }
  if (arrow1) seq1 = Run(arrow1, 0);
  if (arrow2) seq2 = Run(arrow2, kCycle / 2);
}

void ArrowFrame::OnDisable() {
  for (Sequence* s : {&seq1, &seq2}) {
    if (s->IsActive()) s->Kill();
    s->reset();
  }
}

Sequence ArrowFrame::Run(Transform* arrow, float delay) {
  // The white is never used, as the setter takes just the alpha and leaves the arrow's tint.
  auto get = [arrow] { return Color(1, 1, 1, AlphaOf(arrow)); };
  auto set = [arrow](Color c) { SetAlpha(arrow, c.a); };
  Sequence seq = Sequence::Create();
  seq.AppendCallback([arrow] {
    arrow->SetLocalPosition({0, kTop, 0});
    SetAlpha(arrow, 0);
  });
  seq.Append(DOLocalMoveY(arrow, -kTop, kCycle));
  seq.Insert(0, DOFade(get, set, 1, kFade));
  // Runs from 1.5 s to 2 s and ends with the slide, so the jump back to the top is unseen.
  seq.Insert(kCycle - kFade, DOFade(get, set, 0, kFade));
  seq.SetLoops(-1);
  seq.SetDelay(delay);
  seq.SetTarget(this);
  return seq;
}
