#include "game/ui/TopGoalsCollection.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/ui/GoalItem.h"

void TopGoalsCollection::Setup(LevelDataPtr level) {
  if (GameModeDispatcher::Instance().gameMode != GameMode::Main) return;
  // The old items point into the old level's records: they go before that level may.
  ClearItems();
  levelGoals = std::move(level);
  Load();
}

void TopGoalsCollection::Load() {
  ClearItems();
  if (!levelGoals || !goalContainer) return;
  const auto& goals = levelGoals->levelGoals;
  // Centred in the container, side by side.
  const float total = GoalItem::kWidth * static_cast<float>(goals.size());
  const float width = goalContainer->sizeDelta.x;
  float x = (width - total) * 0.5f;
  for (size_t i = 0; i < goals.size(); ++i) {
    GoalItem* item = GoalItem::Create(goalContainer->transform(), goals[i].type,
                                      LevelDataUtils::GoalColors(*levelGoals, goals[i].type));
    item->GetComponent<eng::RectTransform>()->anchoredPosition = {x, 0};
    x += GoalItem::kWidth;
    item->Setup(levelGoals, i);
    goalItems.push_back(item);
  }
}

void TopGoalsCollection::ClearItems() {
  for (GoalItem* item : goalItems) {
    item->Clear();
    item->gameObject()->SetActive(false);
    eng::Destroy(item->gameObject());
  }
  goalItems.clear();
}
