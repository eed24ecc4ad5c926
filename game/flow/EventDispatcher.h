#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/flow/DispatchIterator.h"
#include "game/flow/IEventDispatcher.h"

// Listeners may add, remove and raise from inside a callback: a dispatch keeps walking the list it
// started with (or its private copy), and a nested dispatch of the same kind gets its own cursor.
class EventDispatcher : public IEventDispatcher {
 public:
  EventDispatcher() = default;
  explicit EventDispatcher(IEventDispatcher* target) : targetDispatcher_(target) {}
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  void AddEventListener(AppEventType type, EventListener listener, std::int32_t priority = 0) override;
  void RemoveEventListener(AppEventType type, const EventListener& listener) override;
  void RemoveAllEventListeners() override;
  void DispatchEvent(AppEvent& evt) override;
  void DispatchEvent(AppEvent&& evt) { DispatchEvent(evt); }
  bool HasListener(AppEventType type) const override { return eventMap_.count(type) != 0; }

  // Number of listeners of a kind (0 without an entry).
  std::size_t ListenerCount(AppEventType type) const;
  // Passes of a kind running right now (nested dispatches count each); 0 when idle.
  std::size_t ActiveDispatches(AppEventType type) const;

 private:
  using IteratorList = std::vector<std::shared_ptr<DispatchIterator>>;
  // The listeners of a kind by identity, with the counts that decide when to tidy the list. Adding
  // and removing one listener costs no walk over the others, so a board of thousands of bricks, each
  // listening while it lives, starts and ends in time linear in its bricks.
  struct Index {
    std::unordered_map<EventListener::Identity, std::shared_ptr<Listener>, EventListener::IdentityHash> byId;
    std::size_t removedSlots = 0;   // removed listeners still holding a slot in the list
    std::size_t opsSincePurge = 0;  // additions and removals since dead targets were last swept
  };
  // A kind's listeners and cursors; both live exactly as long as the kind has listeners. Dispatches
  // hold their own references, so dropping a kind mid-dispatch leaves the running pass intact.
  struct Entry {
    std::shared_ptr<ListenerList> listeners;
    std::shared_ptr<IteratorList> iterators;  // [0] is the kind's reusable cursor
    std::shared_ptr<Index> index;
  };

  void Remove(Entry& entry, const std::shared_ptr<Listener>& listener);
  // Listeners whose target object is gone can neither be called nor removed by their owner: swept
  // out once per as many additions and removals as the list is long.
  void PurgeDead(Entry& entry, bool now = false);
  // Drops the slots of removed listeners once they are half the list.
  static void Compact(Entry& entry);

  std::unordered_map<AppEventType, Entry> eventMap_;
  IEventDispatcher* targetDispatcher_ = nullptr;
};
