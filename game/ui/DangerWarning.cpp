/*
 * Builds a red strip with a warning sign at each end and fades them together while the warning is
 * on. Warning starts an endless tween that feeds Apply with a pulse from 0 to 1 and back, and
 * CloseWaring stops it and makes everything transparent. While the warning is on, the strip is
 * laid over the bottom rows again every frame.
 */
#include "game/ui/DangerWarning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;
using eng::Vec2;

DangerWarning* DangerWarning::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("DangerWarning", parent, RectTransform({0, 0}, {100, 100}));
  // With the pivot in the lower left corner, FitBottomRows can use that corner directly as the
  // position.
  root->pivot = {0, 0};
  DangerWarning* w = root->gameObject()->AddComponent<DangerWarning>();
  w->wrongBgRenderer = root->gameObject()->AddComponent<eng::Image>(Palette::Danger, 10);
  w->wrongBgRenderer->raycastTarget = false;
  // A warning sign at each end of the strip, so the danger does not rest on the red alone; they
  // sit on the walls beside the board and leave the bricks readable.
  for (float side : {0.0f, 1.0f}) {
    RectTransform* sign = UiBuild::Node("Mark", root->transform(), RectTransform({side, 0.5f}, {34, 34}, {side == 0 ? -22.f : 22.f, 0}));
    auto* disc = sign->gameObject()->AddComponent<eng::Image>(Palette::Danger, 17);
    disc->raycastTarget = false;
    RectTransform* bang = UiBuild::Node("Bang", sign->transform(), RectTransform());
    bang->Stretch();
    auto* text = bang->gameObject()->AddComponent<eng::Text>("!", 26, Palette::White, true);
    // Disc and exclamation mark both go in the list, so Apply fades them as one sign.
    w->wrongMarkRendererList.push_back(disc);
    w->wrongMarkRendererList.push_back(text);
  }
  w->Apply(0);
  return w;
}

void DangerWarning::Apply(float pulse) {
  pulse_ = pulse;
  // Only alpha changes. A pulse of 0.5 gives the strip 0.12 and the signs 0.3.
  if (wrongBgRenderer) wrongBgRenderer->color.a = kBgAlpha * pulse;
  for (eng::Graphic* g : wrongMarkRendererList) g->color.a = kMarkAlpha * pulse;
}

void DangerWarning::Warning() {
  // A second call must not restart the pulse or lose hold of the running tween.
  if (isWaringEnable) return;
  isWaringEnable = true;
  waringTween = eng::DOValue(0, 1, 1.0f, [this](float v) { Apply(v); })
                    .SetEase(eng::Ease::InSine)
                    .SetLoops(-1, eng::LoopType::Yoyo)
                    .SetTarget(this);
}

void DangerWarning::CloseWaring() {
  if (!isWaringEnable) return;
  // Stopped before Apply(0), or a later step could bring the glow back.
  waringTween.Kill();
  isWaringEnable = false;
  Apply(0);
}

// The tween's callback holds this object and has no end of its own.
void DangerWarning::OnDestroy() { waringTween.Kill(); }

void DangerWarning::FitBottomRows() {
  auto* rt = GetComponent<RectTransform>();
  eng::Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  const eng::Camera& cam = eng::Engine::Service<eng::Camera>();
  const Vec2 lb = GameAreaUtils::gameAreaLeftBottom;
  // The strip's height is counted in cell widths, so the rows are taken as square cells.
  const Vec2 rt2 = lb + Vec2{GameAreaUtils::gameAreaSize.x, GameAreaUtils::cellWidth() * kRows};
  const Vec2 a = canvas->ScreenToCanvas(cam.WorldToScreen(lb));
  const Vec2 b = canvas->ScreenToCanvas(cam.WorldToScreen(rt2));
  // Minimum and absolute difference give a lower left corner and a positive size whichever way the
  // canvas axes run.
  rt->anchoredPosition = {std::min(a.x, b.x), std::min(a.y, b.y)};
  rt->sizeDelta = {std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void DangerWarning::LateUpdate() {
  if (isWaringEnable) FitBottomRows();
}
