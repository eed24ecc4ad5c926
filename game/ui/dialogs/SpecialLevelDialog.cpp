/*
 * Shows the goals of a special level before it starts. ShowDialog moves the goals, their colours
 * and the start callback into the context, and BuildTemplate takes the common goal layout from
 * BuildShell and recolours it.
 */
#include "game/ui/dialogs/SpecialLevelDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogUtil.h"

SpecialLevelDialog* SpecialLevelDialog::ShowDialog(std::vector<Goal> levelGoals, std::function<void()> onGameStart,
                                std::vector<std::vector<BrickColor>> goalColors) {
  GameGoalDialogContext c;
  c.levelGoals = std::move(levelGoals);
  c.goalColors = std::move(goalColors);
  c.onGameStart = std::move(onGameStart);
  return static_cast<SpecialLevelDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

eng::GameObject* SpecialLevelDialog::BuildTemplate(eng::GameObject*) {
  // BuildShell fills this in with the title it creates, which is then painted red.
  eng::Text* title = nullptr;
  auto* d = BuildShell<SpecialLevelDialog>(kName, "Special Level", &title);
  title->color = Palette::Red;
  title->outline = true;
  // The border is recoloured only where the frame has an Image.
  if (auto* panel = d->frameImage->gameObject()->template GetComponent<eng::Image>()) panel->borderColor = Palette::Red;
  return d->gameObject();
}
