#pragma once
// Temporary stand-in for the render components; removed at the merge.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace shim {
class Renderer : public eng::Component {
 public:
  int sortingOrder = 0;
  eng::Color color;
};
class TextRenderer : public Renderer {
 public:
  std::string text;
};
}  // namespace shim
