#pragma once
#include "engine/core/Component.h"

namespace eng {
class Camera;
}

// Sets the world camera's half-height for the screen's shape when created: the size designed for a
// 9:16 screen, grown on narrower screens so the designed width stays in view, held to the limits (0 or
// less: none). It follows the window when its shape changes.
class ResizeCamera : public eng::Component {
 public:
  float cameraOriginSize = 5;
  float minSize = 0;
  float maxSize = 0;
  eng::Camera* mainCamera = nullptr;  // the engine's camera when unset

  void Apply();

 protected:
  void Awake() override { Apply(); }
  void Update() override;

 private:
  int width_ = 0, height_ = 0;
};
