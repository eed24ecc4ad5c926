#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/board/level/Goal.h"

namespace eng {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

// One goal on the top bar: the kind's zombie icon and how many are left, or a tick once done. It
// reads the level's shared goal record and never changes it.
class GoalItem : public eng::Component {
 public:
  static constexpr float kWidth = 84;
  static constexpr float kHeight = 48;

  eng::RectTransform* goalImage = nullptr;
  eng::Image* tickImage = nullptr;
  eng::Text* goalTargetNum = nullptr;
  const Goal* goal = nullptr;

  // A new item under parent, not yet showing a goal.
  static GoalItem* Create(eng::Transform* parent, BrickType type);

  void Setup(const Goal& g);
  // Shows the goal's current progress (it may have moved either way since the last look).
  void UpdateProgress();
  void CheckGoalFinish();

  int shownLeft() const { return shownLeft_; }
  bool tickShown() const;

 protected:
  void LateUpdate() override;

 private:
  int shownLeft_ = -1;
  eng::Tween tickTween_;
};
