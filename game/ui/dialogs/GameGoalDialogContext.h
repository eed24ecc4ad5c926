#pragma once
#include <functional>
#include <vector>

#include "game/board/level/Goal.h"
#include "game/ui/dialog/DialogContext.h"

class GameGoalDialogContext : public DialogContext {
 public:
  std::vector<Goal> levelGoals;
  std::function<void()> onGameStart;
};
