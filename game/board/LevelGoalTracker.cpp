/*
 * Listens for goal events while enabled and passes their type and count to the shared goal
 * records. Setup must have supplied a level first, as counts arriving without one are dropped.
 */
#include "game/board/LevelGoalTracker.h"

void LevelGoalTracker::OnEnable() {
  Reg::EventDispatcher().AddEventListener(AppEventType::GoalCollection, EventListener(this, &LevelGoalTracker::OnGoalCollection));
}

void LevelGoalTracker::OnDisable() {
  Reg::EventDispatcher().RemoveEventListener(AppEventType::GoalCollection,
                                             EventListener(this, &LevelGoalTracker::OnGoalCollection));
}

void LevelGoalTracker::OnGoalCollection(AppEvent& evt) {
  // An event without a payload (or with another one) is not about goals.
  if (const auto* info = evt.ValuePtr<GoalCollectionInfo>()) UpdateGoals(info->brickType, info->count);
}

void LevelGoalTracker::UpdateGoals(BrickType type, int count) {
  if (!level) return;
  for (auto& g : level->levelGoals) {
    if (g.type != type) continue;
    g.UpdateProgress(count);
    // Stops at the first match, so two goals of one type never both advance from one event.
    return;
  }
}
