#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/flow/GameModeTypes.h"

namespace eng {
class RectTransform;
}
class GoalItem;

// The level's goals on the top bar, one item per goal in the level's order. Main mode only: in the
// other modes the bar keeps what it had and the HUD hides it.
class TopGoalsCollection : public eng::Component {
 public:
  eng::RectTransform* goalContainer = nullptr;
  LevelDataPtr levelGoals;  // the level whose goal records are shown
  std::vector<GoalItem*> goalItems;

  void Setup(LevelDataPtr level);
  void Load();
  void ClearItems();
};
