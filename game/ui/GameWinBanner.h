#pragma once
#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace eng
class ZerrowTransformEffect;

// The short victory flourish over the board when a level is won: it plays its entrance (a glow opens,
// the ribbon pops in with a ring of light, swells and settles, a wide light spreads behind, a hold),
// then leaves, shrinking away while it fades, and removes itself; a window opening over it sends it
// away at once. Both looks are transform effect sequences (UiEffectSequences), on real time.
class GameWinBanner : public eng::Component {
 public:
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::RectTransform* root = nullptr;
  eng::RectTransform* banner = nullptr;
  eng::RectTransform* light = nullptr;
  eng::RectTransform* light1 = nullptr;
  eng::RectTransform* lightMid = nullptr;
  eng::Text* label = nullptr;
  ZerrowTransformEffect* enter = nullptr;
  ZerrowTransformEffect* leave = nullptr;

  static GameWinBanner* Create(eng::Transform* parent);
  bool Leaving() const { return leaving_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Begin();
  void Leave();
  bool leaving_ = false;
};
