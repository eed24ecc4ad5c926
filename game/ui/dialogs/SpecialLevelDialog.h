#pragma once
#include <vector>

#include "game/ui/dialogs/GameGoalDialog.h"

// The goal banner of a special level (5, 15, 25, ...), in the warning colour: these are hard.
class SpecialLevelDialog : public GameGoalDialog {
 public:
  static constexpr const char* kName = "SpecialLevelDialog";

  static SpecialLevelDialog* ShowDialog(std::vector<Goal> levelGoals, std::function<void()> onGameStart,
                                std::vector<std::vector<BrickColor>> goalColors = {});
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);
};
