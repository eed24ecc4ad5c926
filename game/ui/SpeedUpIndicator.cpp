/*
 * Builds a root object that holds this component and, below it, the badge that is shown and
 * hidden. LateUpdate polls the accelerator: its visible flag decides whether the badge is active,
 * and its step number tells one speed-up from the next. Since the component sits on the root and
 * not on the badge, the polling goes on while the badge is off.
 */
#include "game/ui/SpeedUpIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/BallSpeedAccelerator.h"
#include "game/framework/Palette.h"
#include "game/framework/transform/ZerrowTransformEffect.h"
#include "game/ui/UiBuild.h"
#include "game/ui/anim/UiEffectSequences.h"

using eng::RectTransform;

SpeedUpIndicator* SpeedUpIndicator::Create(eng::Transform* parent, BallSpeedAccelerator* accelerator) {
  RectTransform* root = UiBuild::Node("SpeedUp", parent, RectTransform({0.5f, 1}, {220, 56}, {0, -228}));
  auto* indicator = root->gameObject()->AddComponent<SpeedUpIndicator>();
  indicator->accelerator = accelerator;
  RectTransform* badge = UiBuild::Node("Badge", root->transform(), RectTransform());
  badge->Stretch();
  auto* bg = badge->gameObject()->AddComponent<eng::Image>(Palette::SpeedUpBadge, 28);
  bg->raycastTarget = false;
  bg->topLighten = 0.12f;
  bg->borderWidth = 2;
  bg->borderColor = Palette::Text.WithAlpha(0.8f);
  RectTransform* label = UiBuild::Node("Label", badge->transform(), RectTransform());
  label->Stretch();
  auto* text = label->gameObject()->AddComponent<eng::Text>("\u25B6\u25B6 Speed Up", 28, Palette::Text, true);
  text->outline = true;
  indicator->speedUp = badge->gameObject();
  indicator->speedUpTransformEffect = badge->gameObject()->AddComponent<ZerrowTransformEffect>();
  // The effect is filled here, before LateUpdate can first play it.
  UiEffectSequences::SpeedUpIn(*indicator->speedUpTransformEffect, *badge);
  indicator->speedUp->SetActive(false);
  return indicator;
}

bool SpeedUpIndicator::Shown() const { return speedUp && speedUp->activeSelf(); }

void SpeedUpIndicator::LateUpdate() {
  // Without an accelerator the badge counts as hidden.
  const bool on = accelerator && accelerator->speedUpVisible;
  const int step = accelerator ? accelerator->speedUpStep : 0;
  if (!speedUp) return;
  // Each speed-up brings the badge in, also one that comes while it still shows.
  if (on == speedUp->activeSelf() && (!on || step == shownStep_)) return;
  speedUp->SetActive(on);
  if (!on) return;
  // With shownStep_ at 1 and the badge up, step 2 gets past the test above and restarts the
  // entrance, while step 1 again returns early.
  shownStep_ = step;
  speedUpTransformEffect->Stop();
  speedUpTransformEffect->PlayEffect(false);
}
