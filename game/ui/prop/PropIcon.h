#pragma once
#include <string>

namespace eng {
class Transform;
}

// The props' icons, drawn from shapes: the table's icoPath names one ("Icons/SuperAim" ...).
class PropIcon {
 public:
  static constexpr float kSize = 44;  // canvas units, square
  // Builds the icon under `parent` (a kSize square); an unknown name gets a question mark. Returns
  // whether the name was known.
  static bool Build(const std::string& icoPath, eng::Transform* parent);
};
