/*
 * Turns hit events into a running count and a pulse on the label, and the fall of the balls into a
 * reset. Each hit finishes the last pulse, asks for the scale of the new count and starts a fresh
 * sequence, except while a class-up pulse is still running. The text is a child of the background,
 * so the background's scale alone sizes or hides both.
 */
#include "game/ui/ComboBar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

ComboBar* ComboBar::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("ComboBar", parent, RectTransform({0.5f, 1}, {150, 60}, {0, -150}));
  ComboBar* bar = root->gameObject()->AddComponent<ComboBar>();
  RectTransform* bg = UiBuild::Node("ComboBg", root->transform(), RectTransform());
  bg->Stretch();
  auto* img = bg->gameObject()->AddComponent<eng::Image>(Palette::Panel.WithAlpha(0.85f), 30);
  img->raycastTarget = false;
  img->borderWidth = 2;
  img->borderColor = Palette::Gold;
  bar->comboBg = bg;
  RectTransform* label = UiBuild::Node("ComboText", bg->transform(), RectTransform());
  label->Stretch();
  bar->comboText = label->gameObject()->AddComponent<eng::Text>("0", 36, Palette::Gold, true);
  bar->comboText->outline = true;
  bg->scale = 0;
  return bar;
}

void ComboBar::Awake() {
  auto& bus = Reg::EventDispatcher();
  bus.AddEventListener(AppEventType::CalculateCombo, EventListener(this, &ComboBar::Combo), 0);
  bus.AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &ComboBar::EndCombo), 0);
  listening_ = true;
}

void ComboBar::OnDestroy() {
  mainTween.Kill();
  // Nothing was registered if Awake never ran, so the event bus is left alone.
  if (!listening_) return;
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(AppEventType::CalculateCombo, EventListener(this, &ComboBar::Combo));
  bus.RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &ComboBar::EndCombo));
}

float ComboBar::GetComboScale(int count) {
  // Whole hundreds: 99 hits give class 0, 100 give class 1. The class only rises here; ResetCombo
  // takes it back to 0.
  const int cls = count / 100;
  if (cls > scaleClass) {
    scaleUpgrade = true;
    scaleClass = cls;
  }
  // Class 0 gives 0.7 and class 1 gives 0.8; from class 3, at 300 hits, the scale stays at 1.
  return std::min(1.0f, static_cast<float>(scaleClass) * 0.1f + 0.7f);
}

void ComboBar::Combo(AppEvent&) {
  comboCount += 1;
  if (comboText) comboText->text = std::to_string(comboCount);
  // A class-up pulse plays out whole before the next hit pulses again.
  if (scaleUpgrade) return;
  // The old pulse is finished before GetComboScale may set scaleUpgrade, since a pulse's
  // completion callback clears that flag.
  mainTween.Complete();
  const float target = GetComboScale(comboCount);
  RectTransform* bg = comboBg;
  if (!bg) return;
  auto get = [bg] { return bg->scale; };
  auto set = [bg](float v) { bg->scale = v; };
  mainTween = eng::Sequence::Create();
  // In class 0 the label swells to 0.875 and settles at 0.7.
  mainTween.Append(eng::DOTo(get, set, target * 1.25f, 0.15f).SetEase(eng::Ease::OutQuad))
      .Append(eng::DOTo(get, set, target, 0.075f).SetEase(eng::Ease::InSine));
  mainTween.SetTarget(this).OnComplete([this] { scaleUpgrade = false; });
}

void ComboBar::EndCombo(AppEvent&) { ResetCombo(); }

void ComboBar::ResetCombo() {
  mainTween.Complete();
  mainTween.Kill();
  // Cleared by hand, or a class-up pulse cut short could block the pulses of the next turn.
  scaleUpgrade = false;
  comboCount = 0;
  scaleClass = 0;
  if (comboBg) comboBg->scale = 0;
}
