#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

// A ring of dots with a bright head running round it, on real time (it turns while the game is
// paused).
class LoadingSpinner : public eng::Component {
 public:
  static constexpr float kTurnSeconds = 1.0f;

  // Builds the ring of `dots` dots inside parent, `radius` canvas units around its centre.
  static LoadingSpinner* Build(eng::RectTransform* parent, float radius, int dots = 8);

 protected:
  void Update() override;

 private:
  std::vector<eng::Image*> dots_;
};
