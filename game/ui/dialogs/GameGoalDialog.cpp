/*
 * Shows up to three goal rows before play, then closes itself and starts the game. Show fills the
 * rows from the context and schedules the close; Close, whoever calls it, hands over to
 * onGameStart. BuildGoalArea makes the title, subtitle and row container for banners built through
 * BuildShell.
 */
#include "game/ui/dialogs/GameGoalDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/framework/Timer.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialogs/DialogGoalItem.h"

using namespace eng;

void GameGoalDialog::Show() {
  goalRows_.clear();
  if (goalContainer) {
    const auto& goals = dialogContext.levelGoals;
    const int rows = std::min<int>(kMaxGoalRows, static_cast<int>(goals.size()));
    for (int i = 0; i < rows; ++i) {
      float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(i)) * (DialogGoalItem::kRowHeight + 8);
      DialogGoalItem* row = DialogGoalItem::Create(goalContainer, goalContainer->sizeDelta.x, y);
      const auto k = static_cast<size_t>(i);
      // The colour list may be shorter than the goals; a goal beyond its end gets an empty list.
      row->Setup(goals[k], k < dialogContext.goalColors.size() ? dialogContext.goalColors[k] : std::vector<BrickColor>{});
      goalRows_.push_back(row);
    }
    if (subtitleTxt) subtitleTxt->text = rows > 0 ? "Break the goal bricks!" : "Clear the board!";
  }
  Dialog::Show();
  // The banner may be gone when the timer fires; the weak handle then yields null.
  Weak<GameGoalDialog> self(this);
  Timer::Schedule(kShowSeconds, [self] {
    if (GameGoalDialog* d = self.get()) d->Close();
  }, this);
}

void GameGoalDialog::Close(Callback onComplete, bool isCloseAnim) {
  if (isClosing()) return;
  SuperincumbentDialog::Close(std::move(onComplete), isCloseAnim);
  // Moved out and cleared before the call, so it runs once. It does not wait for onComplete.
  if (auto start = std::move(dialogContext.onGameStart)) {
    dialogContext.onGameStart = nullptr;
    start();
  }
}

RectTransform* GameGoalDialog::BuildGoalArea(GameGoalDialog* d, const std::string& title, Text** titleOut) {
  RectTransform* frame = d->frameImage;
  Text* t = DialogBuilder::Title(frame, title);
  if (titleOut) *titleOut = t;
  d->subtitleTxt = DialogBuilder::Label(frame, "", {0, 78}, 24, Palette::TextDim);
  return DialogBuilder::Node("GoalContainer", frame, {0.5f, 0.5f}, {380, 180}, {0, -40});
}
