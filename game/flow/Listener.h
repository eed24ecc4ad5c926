#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/flow/EventListener.h"

// A registered callback with its priority; higher priorities run first.
class Listener {
 public:
  Listener(EventListener callback, std::int32_t priority) : Callback(std::move(callback)), Priority(priority) {}
  bool Match(const EventListener& callback) const { return Callback == callback; }

  EventListener Callback;
  std::int32_t Priority;
  // Taken off its list: the slot stays (so no cursor has to move) until the list is compacted, and
  // no pass calls it again. The callback itself is kept: it may be the one running.
  bool removed = false;
};

// Listener lists hold shared records: a dispatch walking a private copy finds a removed listener by
// identity, and a list stays alive while a dispatch walks it even after its kind was dropped.
using ListenerList = std::vector<std::shared_ptr<Listener>>;
