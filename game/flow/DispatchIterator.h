#pragma once
#include <cstdint>
#include <memory>

#include "game/flow/Listener.h"

// The cursor of one dispatch over a kind's listeners. It walks the shared list until a listener is
// added during the dispatch; then it walks a private copy so the newcomer waits for the next dispatch.
class DispatchIterator {
 public:
  explicit DispatchIterator(std::shared_ptr<ListenerList> list) : list_(std::move(list)) {}

  void Reset(std::shared_ptr<ListenerList> list);
  void Copy();
  bool HasNext() const { return index_ < static_cast<std::int32_t>(list_->size()); }
  std::shared_ptr<Listener> Next() { return (*list_)[index_++]; }
  // `listener` was removed: a pass over a private copy drops it from the copy. (On the shared list a
  // removed listener keeps its slot, marked, so the cursor needs no change.)
  void Remove(const std::shared_ptr<Listener>& listener);
  // The shared list was compacted: `index` listeners now lie before the next one to call.
  void MoveTo(std::int32_t index) { index_ = index; }
  // Every listener is gone: an active pass calls nobody else.
  void Abandon();
  void Start() { active_ = true; }
  void Stop() { active_ = false; }

  bool Active() const { return active_; }
  bool IsCopy() const { return isCopy_; }
  std::int32_t Index() const { return index_; }

 private:
  std::shared_ptr<ListenerList> list_;
  std::int32_t index_ = 0;
  bool isCopy_ = false;
  bool active_ = false;
};
