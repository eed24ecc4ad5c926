/*
 * Calls handlers in subscription order; the list and a running raise share the entries, so both
 * see the same alive flag.
 */
#include "game/meta/CountChangeEvent.h"

#include <algorithm>

CountChangeEvent::Token CountChangeEvent::Subscribe(Handler handler) {
  // An empty handler is not stored, because calling it in Raise would throw.
  if (!handler) return 0;
  auto entry = std::make_shared<Entry>();
  entry->token = ++next_;
  entry->handler = std::move(handler);
  entries_.push_back(std::move(entry));
  return next_;
}

void CountChangeEvent::Unsubscribe(Token token) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->token == token; });
  if (it == entries_.end()) return;
  (*it)->alive = false;
  entries_.erase(it);
}

void CountChangeEvent::Raise(int value) {
  auto snapshot = entries_;  // handlers may change the list
  for (const auto& entry : snapshot)
    if (entry->alive) entry->handler(value);
}
