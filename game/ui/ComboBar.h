#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class AppEvent;

// Counts the damaging hits of the turn with a label that pulses on every hit; the label grows a
// class every hundred hits and hides when the balls are back.
class ComboBar : public eng::Component {
 public:
  eng::RectTransform* comboBg = nullptr;
  eng::Text* comboText = nullptr;
  int comboCount = 0;
  int scaleClass = 0;
  bool scaleUpgrade = false;
  eng::Sequence mainTween;

  static ComboBar* Create(eng::Transform* parent);

  void Combo(AppEvent& evt);
  void EndCombo(AppEvent& evt);
  // Scale of the label for this many hits; moving into a higher class marks an upgrade pulse.
  float GetComboScale(int count);
  // Back to a hidden, empty bar (a new game).
  void ResetCombo();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};
