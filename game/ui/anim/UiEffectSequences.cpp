/*
 * Fills a transform effect with timed elements for small HUD appearances and leaves playing it to
 * the caller. Helpers make the elements and each builder adds them in playing order. That order
 * matters: a tied element starts with the one added just before it, so inserting between two of
 * them changes the timing. Some start and end values are read from the live objects at build time.
 */
#include "game/ui/anim/UiEffectSequences.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/framework/transform/ZerrowTransformEffect.h"
#include "game/ui/GameWinBanner.h"

using eng::Ease;
using eng::Vec3;

namespace {
EffectCurve Curve(Ease ease) {
  return [ease](float t) { return eng::EaseValue(ease, t); };
}

// An element of `seconds` from one value to another along one curve; `tied` starts it with the one
// before it.
template <class E>
std::shared_ptr<E> Element(int id, eng::Component* target, float seconds, Vec3 from, Vec3 to, Ease ease,
                           bool tied = false) {
  auto e = std::make_shared<E>();
  e->m_ID = id;
  e->m_effectObj = target ? target->transform() : nullptr;
  e->m_Time = seconds;
  e->StartVec = from;
  e->EndVec = to;
  e->animCuveType = AnimCuveType::SyncAnimCurve;
  e->AnimCurveForX = Curve(ease);
  e->PlayAtSameTimeAsBeforeAnim = tied;
  return e;
}

Vec3 Uniform(float s) { return {s, s, s}; }

std::shared_ptr<WaitEffect> Wait(int id, float seconds) {
  auto e = std::make_shared<WaitEffect>();
  e->m_ID = id;
  e->m_Time = seconds;
  return e;
}

// Fades a graphic's alpha to 0, leaving its colour.
std::shared_ptr<ColorEffect> FadeOut(int id, eng::Graphic* g, float seconds) {
  auto e = std::make_shared<ColorEffect>();
  e->m_ID = id;
  e->m_effectObj = g->transform();
  e->m_effectObjType = ColorEffect::ObjType::Graphic;
  e->m_effectObjByGraphic = g;
  e->m_Time = seconds;
  // The colour is taken when the element is built, not when it plays, so a later colour change is
  // not picked up.
  e->StartColor = g->color;
  e->EndColor = g->color.WithAlpha(0);
  e->ctrlX = e->ctrlY = e->ctrlZ = false;
  e->PlayAtSameTimeAsBeforeAnim = true;
  return e;
}
}  // namespace

void UiEffectSequences::StarLight(ZerrowTransformEffect& effect, eng::Text& star) {
  eng::RectTransform* rt = star.rectTransform();
  effect.m_effectObj = rt->transform();
  effect.AddEffect(Element<ScaleEffect>(0, rt, kStarSeconds, Uniform(0), Uniform(1), Ease::OutBack));
  auto glow = std::make_shared<ColorEffect>();
  glow->m_ID = 1;
  glow->m_effectObj = star.transform();
  glow->m_effectObjType = ColorEffect::ObjType::TextMesh;
  glow->m_effectObjByTextMesh = &star;
  glow->m_Time = kStarSeconds;
  // Both ends are palette colours, so unlike in FadeOut the star's current colour plays no part.
  glow->StartColor = Palette::StarGlow;
  glow->EndColor = Palette::Gold;
  glow->animCuveType = AnimCuveType::SyncAnimCurve;
  glow->AnimCurveForX = Curve(Ease::InQuad);
  glow->PlayAtSameTimeAsBeforeAnim = true;
  effect.AddEffect(glow);
}

void UiEffectSequences::SpeedUpIn(ZerrowTransformEffect& effect, eng::RectTransform& badge) {
  effect.m_effectObj = badge.transform();
  // The badge's place at build time is where it lands: at y = 100 it starts from 136 and ends at
  // 100. Building again while it is still dropping would take a point on the way as its place.
  const eng::Vec2 at = badge.anchoredPosition;
  effect.AddEffect(Element<MoveEffect>(0, &badge, kSpeedUpSeconds, {at.x, at.y + kSpeedUpDrop, 0}, {at.x, at.y, 0},
                                       Ease::OutCubic));
  effect.AddEffect(
      Element<ScaleEffect>(1, &badge, kSpeedUpSeconds, Uniform(kSpeedUpFrom), Uniform(1), Ease::OutBack, true));
}

void UiEffectSequences::WinBannerEnter(ZerrowTransformEffect& effect, GameWinBanner& w) {
  effect.m_effectObj = w.root->transform();
  effect.ignoreTimeScale = true;
  // The parts start from nothing; the ribbon and its ring wait 0.2 s while the glow opens.
  w.root->scale = 1;
  // Hidden here because their elements start at different times, light's after all the beats. The
  // root is set to 1 since WinBannerLeave ends with it at 0.
  w.lightMid->scale = w.banner->scale = w.light1->scale = w.light->scale = 0;
  effect.AddEffect(Wait(0, 0.2f));
  effect.AddEffect(Element<ScaleEffect>(1, w.lightMid, 0.3f, Uniform(0), Uniform(1), Ease::Linear, true));
  // Pop to full size, swell to 1.2 and settle back, the ring with the ribbon.
  struct Beat {
    float from, to;
    Ease ease;
  };
  // Each beat starts at the scale where the last one ended (0, 1, 1.2, 1), which keeps the ribbon
  // from jumping.
  const Beat beats[] = {{0, 1, Ease::OutBack}, {1, 1.2f, Ease::OutSine}, {1.2f, 1, Ease::InSine}};
  int id = 2;
  for (const Beat& b : beats) {
    effect.AddEffect(Element<ScaleEffect>(id++, w.banner, 0.3f, Uniform(b.from), Uniform(b.to), b.ease));
    effect.AddEffect(Element<ScaleEffect>(id++, w.light1, 0.3f, Uniform(b.from), Uniform(b.to), b.ease, true));
  }
  effect.AddEffect(Element<ScaleEffect>(id++, w.light, 0.2f, Uniform(0), Uniform(1.3f), Ease::Linear));
  // Holds the finished banner. The untied elements add up to 0.2 + 3 × 0.3 + 0.2 + 0.6 = 1.9,
  // which is kWinEnterSeconds; keep the two in step.
  effect.AddEffect(Wait(id, 0.6f));
}

void UiEffectSequences::WinBannerLeave(ZerrowTransformEffect& effect, GameWinBanner& w) {
  effect.m_effectObj = w.root->transform();
  effect.ignoreTimeScale = true;
  effect.AddEffect(Element<ScaleEffect>(0, w.root, kWinLeaveSeconds, Uniform(1), Uniform(0), Ease::InBack));
  int id = 1;
  // Every fade is tied, so all run alongside the root's shrink. A part without an Image is skipped
  // and uses no id.
  for (eng::RectTransform* part : {w.light, w.lightMid, w.light1, w.banner})
    if (auto* g = part->GetComponent<eng::Image>()) effect.AddEffect(FadeOut(id++, g, kWinLeaveSeconds));
  if (w.label) effect.AddEffect(FadeOut(id, w.label, kWinLeaveSeconds));
}
