#pragma once
#include <vector>

#include "game/ui/dialogs/GameGoalDialog.h"

// The goal banner of a main level, titled with the level number.
class LevelGoalDialog : public GameGoalDialog {
 public:
  static constexpr const char* kName = "LevelGoalDialog";

  eng::Text* titleTxt = nullptr;  // set by the template

  static LevelGoalDialog* ShowDialog(std::vector<Goal> levelGoals, std::function<void()> onGameStart,
                                std::vector<std::vector<BrickColor>> goalColors = {});
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;
};
