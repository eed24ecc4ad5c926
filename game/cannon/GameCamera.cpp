#include "game/cannon/GameCamera.h"

void GameCamera::Awake() {
  current = this;
  if (gameZone) gameZone->transform()->SetPosition({0, 0, 0});
}

void GameCamera::OnDestroy() {
  if (current == this) current = nullptr;
}

eng::Vec2 GameCamera::ScreenSize() { return fallbackScreen; }
float GameCamera::OrthographicSize() { return fallbackOrthoSize; }

eng::Vec2 GameCamera::WorldToScreen(eng::Vec2 w) {
  eng::Vec2 s = ScreenSize();
  float ppu = s.y * 0.5f / OrthographicSize();
  return {s.x / 2 + (w.x - fallbackCenter.x) * ppu, s.y / 2 - (w.y - fallbackCenter.y) * ppu};
}

eng::Vec2 GameCamera::ScreenToWorld(eng::Vec2 p) {
  eng::Vec2 s = ScreenSize();
  float ppu = s.y * 0.5f / OrthographicSize();
  return {fallbackCenter.x + (p.x - s.x / 2) / ppu, fallbackCenter.y - (p.y - s.y / 2) / ppu};
}
