#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "game/board/level/LevelItemData.h"
#include "game/framework/list/ListLeader.h"
#include "game/ui/home/LevelListItem.h"

// The level list's recycled grid: cells of LevelListItem over LevelItemData models, a fixed number of
// columns, and a click on a cell handed to onItemClickEvent with the cell's item.
class LevelListLeader : public ListLeader<LevelItemData, LevelListItem> {
 public:
  struct GridLayout {
    eng::Vec2 cellSize{LevelListItem::kSize.x, LevelListItem::kSize.y};
    eng::Vec2 spacing{12, 14};
    int columns = 5;
  };
  using ItemClick = std::function<void(const LevelItemData&)>;

  GridLayout gridLayout;
  ItemClick onItemClickEvent;

  // A grid's width for its columns.
  float GridWidth() const { return CellWidth() * static_cast<float>(gridLayout.columns); }

  void SetItemClickEvent(ItemClick callback) { onItemClickEvent = std::move(callback); }
  void GetModels() override {}  // the models come from SetupModels
  float CellHeight() const override { return gridLayout.cellSize.y + gridLayout.spacing.y; }
  float CellWidth() const override { return gridLayout.cellSize.x + gridLayout.spacing.x; }
  int CellColumnCount() const override { return gridLayout.columns; }

 protected:
  void ElementInit(ListCellContainer* container, const LevelItemData& data, int index) override;
};
