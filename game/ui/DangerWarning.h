#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Graphic;
class Image;
class RectTransform;
}  // namespace eng

// A red glow pulsing over the bottom rows of the board while bricks are close to the cannon.
class DangerWarning : public eng::Component {
 public:
  static constexpr float kBgAlpha = 0.24f;    // the glow stays see-through: the bricks must show
  static constexpr float kMarkAlpha = 0.6f;
  static constexpr int kRows = 2;

  eng::Image* wrongBgRenderer = nullptr;
  std::vector<eng::Graphic*> wrongMarkRendererList;
  bool isWaringEnable = false;
  eng::Tween waringTween;

  static DangerWarning* Create(eng::Transform* parent);

  void Warning();
  void CloseWaring();
  float pulse() const { return pulse_; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Apply(float pulse);
  void FitBottomRows();
  float pulse_ = 0;
};
