/*
 * Draws a short beam of light as two stacked shapes, a coloured column and a white core. Make
 * builds them and leaves them faded out; Play then drives Animate, which derives every size,
 * offset and alpha from one progress value, so nothing carries over between frames.
 */
#include "game/board/bricks/zombies/ColorBeamEffect.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/framework/EnumInfo.h"
#include "game/framework/Palette.h"

std::string ColorBeamEffect::Name(BrickColor color) {
  std::string c(EnumName(color));
  // Taken as unsigned char because tolower is undefined for negative values.
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return "beam_" + c;
}

eng::GameObject* ColorBeamEffect::Make(eng::GameObject* parent, BrickColor color) {
  eng::GameObject* go = eng::GameObject::Create(Name(color), parent ? parent->transform() : nullptr);
  auto* fx = go->AddComponent<ColorBeamEffect>();
  fx->duration = kTime;
  fx->color_ = BrickPainter::BrickTint(color);
  fx->beam_ = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{0.6f, 1}, fx->color_, 0.2f);
  fx->beam_->sortingLayer = BrickRender::kEffectSortingLayer;
  fx->core_ = go->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{0.2f, 1}, Palette::White, 0.08f);
  fx->core_->sortingLayer = BrickRender::kEffectSortingLayer;
  fx->core_->sortingOrder = 1;
  // At progress 1 both alphas are 0, so the beam stays unseen until Play.
  fx->Animate(1);
  return go;
}

void ColorBeamEffect::Play() {
  BaseEffect::Play();
  PlayEasedOut(kTime, [this](float t) { Animate(t); });
}

void ColorBeamEffect::Animate(float t) {
  eng::Engine::RequestNextFrame();
  // The column shoots up out of the cell while it narrows and fades.
  float h = 0.6f + 1.6f * t;
  float fade = 1 - t;
  beam_->size = {0.8f * (1 - 0.4f * t), h};
  // Holds the foot at -0.45 while the column grows: height 0.6 gives offset -0.15, height 2.2
  // gives 0.65.
  beam_->offset = {0, h / 2 - 0.45f};
  beam_->color = color_.WithAlpha(0.8f * fade);
  // The core narrows from 0.2 to 0.02, never to nothing, and stays shorter than the beam around
  // it.
  core_->size = {0.18f * fade + 0.02f, h * 0.9f};
  core_->offset = beam_->offset;
  core_->color = Palette::White.WithAlpha(0.8f * fade);
}
