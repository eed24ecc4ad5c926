#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace eng {
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class AppEvent;

// The aiming hint over the board of level 1: a hand sliding to and fro above the cannon under the line
// that says how to aim. It takes no press; the first aiming line the player draws (STAR_DRAW_LINE)
// hides it and finishes the hint for good.
class OperateGuide : public eng::Component {
 public:
  static constexpr const char* kText = "Drag to aim, let go to fire";
  static constexpr float kSwing = 200;  // canvas units the hand slides left and back

  static OperateGuide* Create(eng::Transform* parent);

  eng::RectTransform* hand = nullptr;
  eng::Text* text = nullptr;
  eng::Sequence seq;

  // Takes the overlay away; learnt: the player did what it asks, so the hint is finished.
  void Hide(bool learnt);
  bool hidden() const { return hidden_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float handX_ = 0;
  bool hidden_ = false;
};
