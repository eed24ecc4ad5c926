/*
 * Serves the engine's camera through static helpers that look the service up again on each call,
 * so they work without a GameCamera instance.
 */
#include "game/cannon/GameCamera.h"

#include "engine/core/Engine.h"

void GameCamera::Awake() {
  current = this;
  main = &eng::Engine::Service<eng::Camera>();
  if (gameZone) gameZone->transform()->SetPosition({0, 0, 0});
}

void GameCamera::OnDestroy() {
  // Another camera may already have replaced this one as current, and its entry must stay.
  if (current == this) current = nullptr;
}

eng::Camera& GameCamera::Main() { return eng::Engine::Service<eng::Camera>(); }

eng::Vec2 GameCamera::ScreenSize() {
  const eng::Camera& c = Main();
  return {static_cast<float>(c.screenWidth()), static_cast<float>(c.screenHeight())};
}

float GameCamera::OrthographicSize() { return Main().EffectiveHalfHeight(); }
eng::Vec2 GameCamera::WorldToScreen(eng::Vec2 w) { return Main().WorldToScreen(w); }
eng::Vec2 GameCamera::ScreenToWorld(eng::Vec2 p) { return Main().ScreenToWorld(p); }
