#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/board/level/BrickColor.h"
#include "game/board/level/Goal.h"
#include "game/flow/GameModeTypes.h"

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
  // The goal shown, read from the level's records each time (the records may be replaced or grow).
  const Goal* goal() const;

  // A new item under parent, not yet showing a goal; its face in the colours of the goal's bricks.
  static GoalItem* Create(eng::Transform* parent, BrickType type, const std::vector<BrickColor>& colors = {});

  void Setup(LevelDataPtr level, size_t index);
  void Clear() { level_.reset(); }
  // Shows the goal's current progress (it may have moved either way since the last look).
  void UpdateProgress();
  void CheckGoalFinish();

  int shownLeft() const { return shownLeft_; }
  bool tickShown() const;

 protected:
  void LateUpdate() override;

 private:
  LevelDataPtr level_;
  size_t index_ = 0;
  int shownLeft_ = -1;
  eng::Tween tickTween_;
};
