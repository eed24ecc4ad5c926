#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/board/level/BrickColor.h"
#include "game/board/level/Goal.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// One goal as a row of the goal and game-end dialogs: the kind's face in the colours of its bricks,
// the kind's name and how many are left to break, or a tick once the goal is finished.
class DialogGoalItem : public eng::Component {
 public:
  static constexpr float kRowHeight = 52;

  eng::RectTransform* iconSlot = nullptr;
  eng::Text* nameText = nullptr;
  eng::Text* goalTargetNum = nullptr;
  eng::Image* tickImage = nullptr;
  Goal goal;

  // A row `width` wide under parent, at height y from its middle.
  static DialogGoalItem* Create(eng::RectTransform* parent, float width, float y);
  // colors: those of the goal's bricks (LevelDataUtils::GoalColors); empty: the kind's own.
  void Setup(const Goal& g, const std::vector<BrickColor>& colors = {});
  // The kind's name as players read it: "Zombie", "Bomb Monster" ...
  static std::string KindName(BrickType type);
};
