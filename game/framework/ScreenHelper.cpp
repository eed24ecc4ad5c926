/*
 * Adapts cameras and the UI canvas to the shape of the screen. The camera functions are pure
 * calculations that hold the designed width in view, while the canvas function finds a canvas and
 * changes its reference size from the live camera size. Only the pad answer is remembered between
 * calls.
 */
#include "game/framework/ScreenHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

bool ScreenHelper::IsPad(float width, float height) {
  // Once an answer is stored, width and height are ignored until ResetIsPad.
  if (!isPad_) isPad_ = IsPadAspect(width, height);
  return *isPad_;
}

float ScreenHelper::CameraSize(float cameraOriginSize, float width, float height, float minSize, float maxSize) {
  if (width <= 0 || height <= 0) return cameraOriginSize;
  // A narrower screen needs a larger size: 5 on a 1080 x 2400 screen becomes 5 * 0.5625 / 0.45 =
  // 6.25.
  float size = cameraOriginSize * (kDesignAspect / (width / height));
  if (minSize > 0 && size < minSize) size = minSize;
  if (maxSize > 0 && size > maxSize) size = maxSize;
  return size;
}

float ScreenHelper::VerticalFov(float designVerticalFovDeg, float designWidth, float designHeight, float width,
                                float height) {
  if (designHeight <= 0 || width <= 0 || height <= 0) return designVerticalFovDeg;
  // Goes through the horizontal angle, because tangents scale with the aspect and angles do not.
  double h = 2 * std::atan(designWidth / designHeight * std::tan(designVerticalFovDeg * eng::kDeg2Rad / 2));
  double v = 2 * std::atan(std::tan(h / 2) / (width / height));
  return static_cast<float>(v * eng::kRad2Deg);
}

eng::Canvas* ScreenHelper::HighlyAdapted(eng::Component* component, float designWidth, float designHeight) {
  eng::Canvas* canvas = component ? component->GetComponentInParent<eng::Canvas>() : nullptr;
  if (!canvas && eng::Scene::Current())
    for (eng::GameObject* root : eng::Scene::Current()->Roots())
      if ((canvas = root->GetComponent<eng::Canvas>())) break;
  if (!canvas) return nullptr;
  const eng::Camera& cam = eng::Engine::Service<eng::Camera>();
  const float w = static_cast<float>(std::max(1, cam.screenWidth()));
  const float h = static_cast<float>(std::max(1, cam.screenHeight()));
  // The canvas is scaled by the smaller of height / referenceHeight and width / referenceWidth: a
  // taller reference on a narrow screen makes the width decide, as matching the width does.
  canvas->referenceWidth = designWidth;
  // For 540 x 960 on a 1080 x 2400 screen this gives 1200, so both ratios are 2 and the width fits
  // exactly.
  canvas->referenceHeight = std::max(designHeight, designWidth * h / w);
  return canvas;
}
