#include "game/ui/GameWinBanner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"
#include "game/ui/dialog/Dialog.h"

using eng::RectTransform;

namespace {
// The part of a step of `length` seconds starting at `from` that has passed at t, eased.
float Step(float t, float from, float length, eng::Ease ease) {
  const float k = std::clamp((t - from) / length, 0.f, 1.f);
  return eng::EaseValue(ease, k);
}

float Lerp(float a, float b, float k) { return a + (b - a) * k; }

eng::Image* Round(RectTransform* rt, eng::Color c, float radius) {
  auto* img = rt->gameObject()->AddComponent<eng::Image>(c, radius);
  img->raycastTarget = false;
  return img;
}
}  // namespace

GameWinBanner* GameWinBanner::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("GameWinBanner", parent, RectTransform({0.5f, 0.56f}, {460, 200}));
  auto* win = root->gameObject()->AddComponent<GameWinBanner>();
  win->root = root;
  win->canvasGroup = root->gameObject()->AddComponent<eng::CanvasGroup>(1.f);
  win->light = UiBuild::Node("Light", root->transform(), RectTransform({0.5f, 0.5f}, {520, 260}));
  Round(win->light, Palette::WinBannerLight.WithAlpha(0.15f), 130);
  win->lightMid = UiBuild::Node("LightMid", root->transform(), RectTransform({0.5f, 0.5f}, {440, 150}));
  Round(win->lightMid, Palette::WinBannerLight.WithAlpha(0.3f), 75);
  win->light1 = UiBuild::Node("Light1", root->transform(), RectTransform({0.5f, 0.5f}, {230, 230}));
  // A soft glow (a bordered image would fill its inside with the border's colour).
  Round(win->light1, Palette::Gold.WithAlpha(0.22f), 115);
  win->banner = UiBuild::Node("Banner", root->transform(), RectTransform({0.5f, 0.5f}, {400, 96}));
  auto* ribbon = Round(win->banner, Palette::WinBannerRibbon, 22);
  ribbon->topLighten = 0.15f;
  ribbon->borderWidth = 3;
  ribbon->borderColor = Palette::Gold;
  RectTransform* label = UiBuild::Node("Label", win->banner->transform(), RectTransform());
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<eng::Text>("Victory!", 54, Palette::Text, true);
  text->outline = true;
  win->Pose(0);
  return win;
}

void GameWinBanner::OnEnable() {
  elapsed = 0;
  Pose(0);
}

void GameWinBanner::Pose(float t) {
  using eng::Ease;
  if (!root || !banner || !light || !light1 || !lightMid || !canvasGroup) return;  // still being built
  lightMid->scale = Step(t, 0, 0.3f, Ease::Linear);
  // The ribbon and the ring: wait 0.2 s, pop to full size, swell to 1.2 and settle back.
  float pop = Step(t, 0.2f, 0.3f, Ease::OutBack);
  float swell = Step(t, 0.5f, 0.3f, Ease::OutSine);
  float settle = Step(t, 0.8f, 0.3f, Ease::InSine);
  const float s = t < 0.5f ? pop : t < 0.8f ? Lerp(1, 1.2f, swell) : Lerp(1.2f, 1, settle);
  banner->scale = s;
  light1->scale = s;
  light->scale = 1.3f * Step(t, 1.1f, 0.2f, Ease::Linear);
  // A pause, then everything shrinks away while it fades.
  const float out = Step(t, kLeaveAt, kLength - kLeaveAt, Ease::InBack);
  root->scale = 1 - out;
  canvasGroup->alpha = 1 - Step(t, kLeaveAt, kLength - kLeaveAt, Ease::Linear);
}

void GameWinBanner::Update() {
  elapsed += eng::Time::unscaledDeltaTime();
  // A window opening over it (the level's end) sends it away at once.
  if (elapsed < kLeaveAt && Dialog::HasDialogShowing()) elapsed = kLeaveAt;
  Pose(std::min(elapsed, kLength));
  if (elapsed >= kLength)
    eng::Destroy(gameObject());
  else
    eng::Engine::RequestNextFrame();
}
