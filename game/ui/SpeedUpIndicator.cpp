#include "game/ui/SpeedUpIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/BallSpeedAccelerator.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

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
  indicator->speedUp->SetActive(false);
  return indicator;
}

bool SpeedUpIndicator::Shown() const { return speedUp && speedUp->activeSelf(); }

void SpeedUpIndicator::LateUpdate() {
  const bool on = accelerator && accelerator->speedUpVisible;
  if (!speedUp || on == speedUp->activeSelf()) return;
  speedUp->SetActive(on);
  if (!on) return;
  // Each speed-up pops the badge in.
  auto* rt = speedUp->GetComponent<RectTransform>();
  eng::TweenManager* tm = eng::TweenManager::Find();
  if (tm) tm->Kill(rt);
  rt->scale = kPopFrom;
  eng::DOValue(kPopFrom, 1, kPopTime, [rt](float s) { rt->scale = s; }).SetEase(eng::Ease::OutBack).SetTarget(rt);
}
