/*
 * Builds the victory ribbon with its glows and runs it through two effects, an entrance and a
 * leave. The entrance's end calls Leave, and the leave's end destroys the object. Update can cut
 * the entrance short when a dialog is showing, so Leave is reached by two ways and leaving_ lets
 * only the first through.
 */
#include "game/ui/GameWinBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/framework/transform/ZerrowTransformEffect.h"
#include "game/ui/UiBuild.h"
#include "game/ui/anim/UiEffectSequences.h"
#include "game/ui/dialog/Dialog.h"

using eng::RectTransform;

namespace {
// The shapes are decoration, so they let taps through to what lies below.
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
  // Each glow's radius is half its height (130 of 260, 75 of 150, 115 of 230), which rounds the
  // ends fully and makes light1 a circle.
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
  win->label = label->gameObject()->AddComponent<eng::Text>("Victory!", 54, Palette::Text, true);
  win->label->outline = true;

  win->enter = root->gameObject()->AddComponent<ZerrowTransformEffect>();
  // The sequences receive the banner itself, so its parts have to be in place before this call.
  UiEffectSequences::WinBannerEnter(*win->enter, *win);
  win->leave = root->gameObject()->AddComponent<ZerrowTransformEffect>();
  UiEffectSequences::WinBannerLeave(*win->leave, *win);
  // The callbacks hold a weak handle, so an effect that finishes after the banner is gone does
  // nothing.
  eng::Weak<GameWinBanner> self(win);
  win->enter->ins_afterPlayingTheEffectEvent = true;
  win->enter->aftorPlayingEvent.push_back([self] {
    if (GameWinBanner* w = self.get()) w->Leave();
  });
  win->leave->ins_afterPlayingTheEffectEvent = true;
  win->leave->aftorPlayingEvent.push_back([self] {
    if (GameWinBanner* w = self.get()) eng::Destroy(w->gameObject());
  });
  win->Begin();
  return win;
}

void GameWinBanner::OnEnable() { Begin(); }

// Enabling the banner again restarts it from the entrance, even if it was already leaving; both
// effects are stopped first so that they don't run together.
void GameWinBanner::Begin() {
  if (!enter || !leave) return;  // still being built
  leave->Stop();
  enter->Stop();
  leaving_ = false;
  enter->PlayEffect(false);
}

void GameWinBanner::Leave() {
  // A dialog usually stays up for many frames; without this test a repeated call would start the
  // leave over and it might never finish.
  if (leaving_) return;
  leaving_ = true;
  enter->Stop();
  leave->PlayEffect(false);
}

void GameWinBanner::Update() {
  // A window opening over it (the level's end) sends it away at once.
  if (!leaving_ && Dialog::HasDialogShowing()) Leave();
}
