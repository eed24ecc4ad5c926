#include "game/framework/ScreenHelper.h"

#include <cmath>

#include "engine/core/Math.h"

bool ScreenHelper::IsPad(float width, float height) {
  if (!isPad_) isPad_ = IsPadAspect(width, height);
  return *isPad_;
}

float ScreenHelper::CameraSize(float cameraOriginSize, float width, float height, float minSize, float maxSize) {
  if (width <= 0 || height <= 0) return cameraOriginSize;
  float size = cameraOriginSize * (kDesignAspect / (width / height));
  if (minSize > 0 && size < minSize) size = minSize;
  if (maxSize > 0 && size > maxSize) size = maxSize;
  return size;
}

float ScreenHelper::VerticalFov(float designVerticalFovDeg, float designWidth, float designHeight, float width,
                                float height) {
  if (designHeight <= 0 || width <= 0 || height <= 0) return designVerticalFovDeg;
  double h = 2 * std::atan(designWidth / designHeight * std::tan(designVerticalFovDeg * eng::kDeg2Rad / 2));
  double v = 2 * std::atan(std::tan(h / 2) / (width / height));
  return static_cast<float>(v * eng::kRad2Deg);
}
