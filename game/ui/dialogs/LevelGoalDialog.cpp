/*
 * Opens the goal banner of a main level: ShowDialog moves goals, colours and the start callback
 * into the shared context, Show writes the title, and GameGoalDialog does the rest.
 */
#include "game/ui/dialogs/LevelGoalDialog.h"

#include "engine/ui/Text.h"
#include "game/flow/LevelManager.h"
#include "game/ui/dialog/DialogUtil.h"

LevelGoalDialog* LevelGoalDialog::ShowDialog(std::vector<Goal> levelGoals, std::function<void()> onGameStart,
                                std::vector<std::vector<BrickColor>> goalColors) {
  GameGoalDialogContext c;
  c.levelGoals = std::move(levelGoals);
  c.goalColors = std::move(goalColors);
  c.onGameStart = std::move(onGameStart);
  return static_cast<LevelGoalDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

void LevelGoalDialog::Show() {
  // Read at each opening, so the number is that of the level selected now.
  if (titleTxt) titleTxt->text = "Level " + std::to_string(LevelManager::currentSelectLevel);
  GameGoalDialog::Show();
}

eng::GameObject* LevelGoalDialog::BuildTemplate(eng::GameObject*) {
  eng::Text* title = nullptr;
  auto* d = BuildShell<LevelGoalDialog>(kName, "Level", &title);
  d->titleTxt = title;
  return d->gameObject();
}
