#include "game/ui/home/LevelListLeader.h"

void LevelListLeader::ElementInit(ListCellContainer* container, const LevelItemData& data, int index) {
  ListLeader::ElementInit(container, data, index);
  auto* cell = dynamic_cast<LevelListItem*>(container->Element());
  if (!cell) return;
  // The cell's own item, not a copy in the callback: a cell moves between levels as the list scrolls.
  LevelListLeader* self = this;
  cell->SetClickEvent([self, cell] {
    if (self->onItemClickEvent) self->onItemClickEvent(cell->itemData);
  });
}
