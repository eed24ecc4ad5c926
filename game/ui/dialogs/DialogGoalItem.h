#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/board/level/Goal.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// One goal as a row of the goal and game-end dialogs: a small zombie face, the kind's name and
// "done / target", with a tick once the goal is finished.
class DialogGoalItem : public eng::Component {
 public:
  static constexpr float kRowHeight = 52;

  eng::Text* nameText = nullptr;
  eng::Text* goalTargetNum = nullptr;
  eng::Image* tickImage = nullptr;
  Goal goal;

  // A row `width` wide under parent, at height y from its middle.
  static DialogGoalItem* Create(eng::RectTransform* parent, float width, float y);
  void Setup(const Goal& g);
  // "Normal Zombie" for NormalZombie.
  static std::string KindName(BrickType type);
};
