#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Publishes the game camera. Screen points are pixels with y down (top-left origin); world points y up.
class GameCamera : public eng::Component {
 public:
  static inline GameCamera* current = nullptr;
  eng::GameObject* gameZone = nullptr;  // the board's root, placed at the world origin

  static eng::Vec2 ScreenSize();
  static float OrthographicSize();
  static eng::Vec2 WorldToScreen(eng::Vec2 world);
  static eng::Vec2 ScreenToWorld(eng::Vec2 screen);

  // Used while no engine camera is present (headless fixtures): an orthographic view centred at centre.
  static inline eng::Vec2 fallbackScreen{540, 960};
  static inline float fallbackOrthoSize = 5;
  static inline eng::Vec2 fallbackCenter{0, 0};

 protected:
  void Awake() override;
  void OnDestroy() override;
};
