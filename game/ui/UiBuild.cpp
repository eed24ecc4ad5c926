/*
 * Creates UI objects laid out from a RectTransform that serves as a bundle of values, with Button
 * calling Node once for the clickable face and once for the text stretched over it.
 */
#include "game/ui/UiBuild.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"

namespace UiBuild {

eng::RectTransform* Node(const char* name, eng::Transform* parent, const eng::RectTransform& layout) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<eng::RectTransform>();
  // Just these five values are taken over; a scale set on the layout is dropped.
  rt->anchorMin = layout.anchorMin;
  rt->anchorMax = layout.anchorMax;
  rt->pivot = layout.pivot;
  rt->sizeDelta = layout.sizeDelta;
  rt->anchoredPosition = layout.anchoredPosition;
  return rt;
}

eng::Button* Button(eng::Transform* parent, const char* label, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos,
                    eng::Color color, float fontSize) {
  eng::RectTransform* rt = Node(label, parent, eng::RectTransform(anchor, size, pos));
  // The second argument follows the shorter side, so a 300 by 100 button passes 28.
  auto* img = rt->gameObject()->AddComponent<eng::Image>(color, std::min(size.x, size.y) * 0.28f);
  img->topLighten = 0.12f;
  auto* button = rt->gameObject()->AddComponent<eng::Button>();
  eng::RectTransform* text = Node("Label", rt->transform(), eng::RectTransform());
  text->Stretch();
  text->gameObject()->AddComponent<eng::Text>(label, fontSize, Palette::Text, true);
  return button;
}

}  // namespace UiBuild
