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
  // Centred in the container, side by side; more goals than fit share its width, each smaller.
  const float total = GoalItem::kWidth * static_cast<float>(goals.size());
  const float width = goalContainer->sizeDelta.x;
  const float fit = total > width && width > 0 ? width / total : 1.0f;
  float x = (width - total * fit) * 0.5f;
  for (size_t i = 0; i < goals.size(); ++i) {
    GoalItem* item = GoalItem::Create(goalContainer->transform(), goals[i].type,
                                      LevelDataUtils::GoalColors(*levelGoals, goals[i].type));
    auto* rt = item->GetComponent<eng::RectTransform>();
    rt->anchoredPosition = {x, 0};
    rt->scale = fit;
    x += GoalItem::kWidth * fit;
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
