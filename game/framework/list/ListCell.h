#pragma once
#include <functional>

#include "engine/core/Component.h"

// One visible cell of a recycled list. Cells move between the list's containers as it scrolls, so a
// cell holds no state of its own beyond what SetData gives it.
class ListCell : public eng::Component {
 public:
  using ClickEvent = std::function<void()>;

  virtual void SetClickEvent(ClickEvent callback) { onClickEvent = std::move(callback); }
  virtual void OnUpdate() {}
  virtual void OnClickEvent() {
    if (onClickEvent) onClickEvent();
  }

  ClickEvent onClickEvent;
};

// A cell that shows one model record.
template <class TModel>
class ListCellT : public ListCell {
 public:
  virtual void SetData(const TModel& dataSource) = 0;
};
