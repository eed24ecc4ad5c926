#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

// One frame of a UI image: the colour, corners and border an Image draws.
struct ImageLook {
  eng::Color color = eng::Color::White();
  float cornerRadius = 0;
  float borderWidth = 0;
  eng::Color borderColor = eng::Color::White();

  void ApplyTo(eng::Image& image) const {
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.borderWidth = borderWidth;
    image.borderColor = borderColor;
  }
  static ImageLook Of(const eng::Image& image) {
    return {image.color, image.cornerRadius, image.borderWidth, image.borderColor};
  }
};
