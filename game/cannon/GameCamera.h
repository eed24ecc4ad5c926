#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

// Publishes the game camera (the engine's world camera). Screen points are pixels with y down;
// world points have y up.
class GameCamera : public eng::Component {
 public:
  static inline GameCamera* current = nullptr;
  eng::Camera* main = nullptr;
  eng::GameObject* gameZone = nullptr;  // the board's root, placed at the world origin

  static eng::Camera& Main();
  static eng::Vec2 ScreenSize();
  static float OrthographicSize();
  static eng::Vec2 WorldToScreen(eng::Vec2 world);
  static eng::Vec2 ScreenToWorld(eng::Vec2 screen);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
