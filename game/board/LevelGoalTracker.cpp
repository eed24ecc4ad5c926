#include "game/board/LevelGoalTracker.h"

namespace {
constexpr int kGoalKey = 1;
}

void LevelGoalTracker::OnEnable() {
  BoardEvents().AddEventListener(AppEventType::GoalCollection, this, kGoalKey, [this](const AppEvent& e) {
    if (!e.value.has_value()) return;
    auto info = e.GetValue<GoalCollectionInfo>();
    UpdateGoals(info.brickType, info.count);
  }, 0);
}

void LevelGoalTracker::OnDisable() { BoardEvents().RemoveEventListener(AppEventType::GoalCollection, this, kGoalKey); }

void LevelGoalTracker::UpdateGoals(BrickType type, int count) {
  if (!level) return;
  for (auto& g : level->levelGoals) {
    if (g.type != type) continue;
    g.UpdateProgress(count);
    return;
  }
}
