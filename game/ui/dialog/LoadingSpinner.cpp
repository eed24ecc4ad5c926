/*
 * Makes a ring look as if it turns without moving any part of it. Build places the dots once, and
 * Update recolours them from the clock, brightest at the head and darker behind it. Update also
 * requests the next frame, which keeps the motion going.
 */
#include "game/ui/dialog/LoadingSpinner.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Palette.h"

using namespace eng;

LoadingSpinner* LoadingSpinner::Build(RectTransform* parent, float radius, int dots) {
  GameObject* ring = GameObject::Create("Spinner", parent->transform());
  ring->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{radius * 2, radius * 2});
  auto* spinner = ring->AddComponent<LoadingSpinner>();
  const float dot = radius * 0.42f;
  for (int i = 0; i < dots; ++i) {
    // Clockwise from the top.
    float angle = std::numbers::pi_v<float> * 0.5f - 2 * std::numbers::pi_v<float> * i / dots;
    Vec2 at{std::cos(angle) * radius, std::sin(angle) * radius};
    GameObject* go = GameObject::Create("Dot", ring->transform());
    go->AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{dot, dot}, at);
    auto* image = go->AddComponent<Image>(Palette::Text, dot * 0.5f);
    image->raycastTarget = false;
    spinner->dots_.push_back(image);
  }
  // Shades the dots at once, so they do not start out all equally bright.
  spinner->Update();
  return spinner;
}

void LoadingSpinner::Update() {
  if (dots_.empty()) return;
  Engine::RequestNextFrame();  // turns for as long as it is shown
  const float n = static_cast<float>(dots_.size());
  // The head is a fractional dot index: with 8 dots, a quarter of a second into a turn puts it at
  // 2.
  float head = std::fmod(static_cast<float>(Time::unscaledTime()) / kTurnSeconds, 1.0f) * n;
  for (size_t i = 0; i < dots_.size(); ++i) {
    // Adding n keeps the fmod argument positive: with the head at 2 of 8, dot 5 is 5 behind and
    // dot 1 is 1 behind.
    float behind = std::fmod(head - static_cast<float>(i) + n, n);  // 0 at the head, growing backwards
    // Opaque shades of the panel: translucent round dots show their mesh seams.
    float k = 0.2f + 0.8f * std::max(0.0f, 1 - behind / (n * 0.75f));
    // With 8 dots, k is 1 at the head, about 0.87 one dot behind, and stays at 0.2 from six
    // behind.
    dots_[i]->color = Color::Lerp(Palette::Panel, Palette::Text, k);
  }
}
