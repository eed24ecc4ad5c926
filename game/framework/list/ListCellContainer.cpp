/*
 * Swaps the cell held here: the old one is parked before the new one is attached, shown and reset
 * to this container's origin.
 */
#include "game/framework/list/ListCellContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/list/ListCell.h"

void ListCellContainer::SetElement(ListCell* cell) {
  if (cell == element_) return;
  if (element_) {
    eng::GameObject* old = element_->gameObject();
    old->transform()->SetParent(transform()->root(), false);
    old->SetActive(false);
  }
  element_ = cell;
  if (!cell) return;
  eng::GameObject* go = cell->gameObject();
  go->transform()->SetParent(transform(), false);
  go->SetActive(true);
  // A reused cell may carry the position and scale of its last place.
  go->transform()->SetLocalPosition({0, 0, 0});
  go->transform()->SetLocalScale(1.0f);
  if (auto* rt = go->GetComponent<eng::RectTransform>()) {
    rt->anchoredPosition = {0, 0};
    rt->scale = 1;
  }
}
