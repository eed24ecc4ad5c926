/*
 * Apply computes the camera size and records the screen size it used; Update compares against that
 * record and applies again only on a difference.
 */
#include "game/framework/screen/ResizeCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/framework/ScreenHelper.h"

void ResizeCamera::Apply() {
  eng::Camera& cam = mainCamera ? *mainCamera : eng::Engine::Service<eng::Camera>();
  // Without this record Update would recompute the size every time it runs.
  width_ = cam.screenWidth();
  height_ = cam.screenHeight();
  cam.orthographicSize = ScreenHelper::CameraSize(cameraOriginSize, static_cast<float>(width_),
                                                  static_cast<float>(height_), minSize, maxSize);
}

void ResizeCamera::Update() {
  const eng::Camera& cam = mainCamera ? *mainCamera : eng::Engine::Service<eng::Camera>();
  if (cam.screenWidth() != width_ || cam.screenHeight() != height_) Apply();
}
