#include "game/flow/DispatchIterator.h"

#include <algorithm>

void DispatchIterator::Reset(std::shared_ptr<ListenerList> list) {
  list_ = std::move(list);
  index_ = 0;
  isCopy_ = false;
}

void DispatchIterator::Copy() {
  if (isCopy_) return;
  list_ = std::make_shared<ListenerList>(*list_);
  isCopy_ = true;
}

void DispatchIterator::Remove(const std::shared_ptr<Listener>& listener) {
  if (!active_ || !isCopy_) return;
  auto it = std::find(list_->begin(), list_->end(), listener);
  if (it == list_->end()) return;
  // Removing one already called (or the one running) shifts the rest down: step back with them,
  // or the next listener would be skipped.
  if (it - list_->begin() < index_) --index_;
  list_->erase(it);
}

void DispatchIterator::Abandon() {
  if (!active_) return;
  list_ = std::make_shared<ListenerList>();
  index_ = 0;
  isCopy_ = true;
}
