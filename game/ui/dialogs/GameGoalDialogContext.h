#pragma once
#include <functional>
#include <vector>

#include "game/board/level/BrickColor.h"
#include "game/board/level/Goal.h"
#include "game/ui/dialog/DialogContext.h"

class GameGoalDialogContext : public DialogContext {
 public:
  std::vector<Goal> levelGoals;
  // The colours of each goal's bricks, in goal order; a goal without an entry shows its kind's own.
  std::vector<std::vector<BrickColor>> goalColors;
  std::function<void()> onGameStart;
};
