#pragma once
#include "engine/core/Component.h"

class ListCell;

// The place of one model in a recycled list's content. It holds a cell only while its row is in
// view; the cell's object then sits under it, and a cell taken away is parked, inactive, under the
// root of the hierarchy until another container takes it.
class ListCellContainer : public eng::Component {
 public:
  ListCell* Element() const { return element_; }
  void SetElement(ListCell* cell);

 private:
  ListCell* element_ = nullptr;
};
