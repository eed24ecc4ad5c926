/*
 * Assembles a life bar from three rounded rectangles and a number, all components of one object,
 * and wires them into a UnitStatusSlider on that same object. Build leaves the values unset, so
 * Init has to run before the bar can show a life; after that the update, reduce and add calls go
 * straight to the slider. Hiding switches off the whole object, slider included.
 */
#include "game/ui/UnitStatusBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/cannon/CannonLayers.h"
#include "game/framework/Palette.h"
#include "game/ui/UnitStatusSlider.h"

namespace {
constexpr eng::Vec2 kBarSize{0.8f, 0.13f};
constexpr float kBorder = 0.025f;
}  // namespace

UnitStatusBar* UnitStatusBar::Build(eng::GameObject* parent, float localY) {
  eng::GameObject* go = eng::GameObject::Create("LifeBar", parent ? parent->transform() : nullptr);
  go->transform()->SetLocalPosition({0, localY, 0});
  auto shape = [go](eng::Vec2 size, eng::Color c, int order) {
    auto* s = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, size, c, size.y / 2);
    s->sortingLayer = CannonLayers::Cannon;
    s->sortingOrder = order;
    return s;
  };
  auto* bar = go->AddComponent<UnitStatusBar>();
  // The back is larger by the border on each side: 0.85 by 0.18 around a fill of 0.8 by 0.13.
  auto* bg = shape({kBarSize.x + 2 * kBorder, kBarSize.y + 2 * kBorder}, Palette::LifeBarBack, 10);
  auto* deep = shape(kBarSize, Palette::LifeBarTrail, 11);
  auto* fill = shape(kBarSize, Palette::LifeBarFill, 12);
  auto* text = go->AddComponent<eng::TextRenderer>("", 0.16f, Palette::Text, true);
  text->outline = true;
  text->sortingLayer = CannonLayers::Cannon;
  text->sortingOrder = 14;
  text->offset = {0, -0.005f};
  auto* slider = go->AddComponent<UnitStatusSlider>();
  slider->bgSpriteRenderer = bg;
  slider->deepRenderer = deep;
  slider->spriteRenderer = fill;
  slider->hpText = text;
  // Set by hand because the renderers are wired after the slider is added, and its Awake copies
  // the size only from a renderer it already has.
  slider->originSize = kBarSize;
  bar->hpSlider = slider;
  return bar;
}

void UnitStatusBar::Init(double currentValue, double maxValue) {
  if (hpSlider) hpSlider->Setup(currentValue, maxValue);
}

void UnitStatusBar::UpdateHpSlider(double hp) {
  if (hpSlider) hpSlider->UpdateSliderValue(hp);
}

void UnitStatusBar::ReduceHp(double value) {
  if (hpSlider) hpSlider->Reduce(value);
}

void UnitStatusBar::AddHp(double value) {
  if (hpSlider) hpSlider->Add(value);
}

void UnitStatusBar::SetShown(bool shown) { gameObject()->SetActive(shown); }

bool UnitStatusBar::Shown() const { return gameObject()->activeSelf(); }
