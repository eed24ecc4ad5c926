#pragma once
#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
class RectTransform;
}  // namespace eng

// The short victory flourish over the board when a level is won: a glow opens, the ribbon pops in
// with a ring of light, swells and settles, a wide light spreads behind, and after a moment the
// whole banner shrinks away and removes itself (at once when a window opens over it). It plays
// once, on real time, from when it is shown.
class GameWinBanner : public eng::Component {
 public:
  static constexpr float kLength = 2.5f;   // seconds from showing to removal
  static constexpr float kLeaveAt = 1.9f;  // when it starts shrinking away

  eng::CanvasGroup* canvasGroup = nullptr;
  eng::RectTransform* root = nullptr;
  eng::RectTransform* banner = nullptr;
  eng::RectTransform* light = nullptr;
  eng::RectTransform* light1 = nullptr;
  eng::RectTransform* lightMid = nullptr;
  float elapsed = 0;

  static GameWinBanner* Create(eng::Transform* parent);
  // Sets every part to where the flourish has it t seconds after showing.
  void Pose(float t);

 protected:
  void OnEnable() override;
  void Update() override;
};
