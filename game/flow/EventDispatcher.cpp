#include "game/flow/EventDispatcher.h"

#include <algorithm>

void EventDispatcher::AddEventListener(AppEventType type, EventListener listener, std::int32_t priority) {
  if (!listener) return;
  auto found = eventMap_.find(type);
  if (found == eventMap_.end()) {
    Entry entry{std::make_shared<ListenerList>(), std::make_shared<IteratorList>(), std::make_shared<Index>()};
    auto record = std::make_shared<Listener>(std::move(listener), priority);
    entry.index->byId.emplace(record->Callback.Id(), record);
    entry.listeners->push_back(std::move(record));
    entry.iterators->push_back(std::make_shared<DispatchIterator>(entry.listeners));
    eventMap_.emplace(type, std::move(entry));
    return;
  }
  Entry& entry = found->second;
  PurgeDead(entry);
  const EventListener::Identity id = listener.Id();
  if (auto twin = entry.index->byId.find(id); twin != entry.index->byId.end()) {
    if (twin->second->Callback.Alive()) return;  // the first registration and its priority stay
    Remove(entry, std::shared_ptr<Listener>(twin->second));  // a dead twin (its address reused) gives way
  }
  Compact(entry);
  for (const auto& it : *entry.iterators)
    if (it->Active()) it->Copy();  // a running dispatch does not see the newcomer
  ListenerList& list = *entry.listeners;
  // Higher priorities first, registration order within one: after every listener of this priority.
  auto pos = std::partition_point(list.begin(), list.end(), [&](const auto& l) { return l->Priority >= priority; });
  auto record = std::make_shared<Listener>(std::move(listener), priority);
  entry.index->byId.emplace(id, record);
  list.insert(pos, std::move(record));
}

void EventDispatcher::Remove(Entry& entry, const std::shared_ptr<Listener>& listener) {
  if (listener->removed) return;
  listener->removed = true;
  // Cursors on the shared list step over the slot; those walking a private copy drop it from theirs.
  for (const auto& it : *entry.iterators) it->Remove(listener);
  entry.index->byId.erase(listener->Callback.Id());
  ++entry.index->removedSlots;
}

void EventDispatcher::PurgeDead(Entry& entry, bool now) {
  Index& index = *entry.index;
  if (!now && ++index.opsSincePurge < entry.listeners->size()) return;
  index.opsSincePurge = 0;
  for (const auto& l : *entry.listeners)
    if (!l->removed && !l->Callback.Alive()) Remove(entry, l);
}

void EventDispatcher::Compact(Entry& entry) {
  Index& index = *entry.index;
  ListenerList& list = *entry.listeners;
  if (index.removedSlots * 2 < list.size()) return;
  // A pass walking the shared list keeps its place: the slots it has passed that stay.
  for (const auto& it : *entry.iterators) {
    if (!it->Active() || it->IsCopy()) continue;
    const auto passed = std::min(static_cast<std::size_t>(std::max(it->Index(), 0)), list.size());
    it->MoveTo(static_cast<std::int32_t>(
        std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(passed), [](const auto& l) { return !l->removed; })));
  }
  std::erase_if(list, [](const std::shared_ptr<Listener>& l) { return l->removed; });
  index.removedSlots = 0;
}

void EventDispatcher::RemoveEventListener(AppEventType type, const EventListener& listener) {
  auto found = eventMap_.find(type);
  if (found == eventMap_.end() || found->second.index->byId.empty()) return;
  Entry& entry = found->second;
  if (!listener) {
    for (const auto& l : *entry.listeners) Remove(entry, l);
  } else {
    PurgeDead(entry);
    auto it = entry.index->byId.find(listener.Id());
    if (it != entry.index->byId.end()) Remove(entry, std::shared_ptr<Listener>(it->second));
  }
  if (entry.index->byId.empty()) {
    eventMap_.erase(found);
    return;
  }
  Compact(entry);
}

void EventDispatcher::RemoveAllEventListeners() {
  for (auto& [type, entry] : eventMap_)
    for (const auto& it : *entry.iterators) it->Abandon();
  eventMap_.clear();
}

std::size_t EventDispatcher::ListenerCount(AppEventType type) const {
  auto found = eventMap_.find(type);
  return found == eventMap_.end() ? 0 : found->second.index->byId.size();
}

std::size_t EventDispatcher::ActiveDispatches(AppEventType type) const {
  auto found = eventMap_.find(type);
  if (found == eventMap_.end()) return 0;
  std::size_t n = 0;
  for (const auto& it : *found->second.iterators) n += it->Active() ? 1 : 0;
  return n;
}

void EventDispatcher::DispatchEvent(AppEvent& evt) {
  auto found = eventMap_.find(evt.Type);
  if (found == eventMap_.end()) return;
  if (!evt.Target && targetDispatcher_) evt.Target = this;

  // Own references: the kind may be dropped (and even re-created) by the callbacks below.
  const Entry entry = found->second;
  std::shared_ptr<DispatchIterator> iter = entry.iterators->front();
  const bool nested = iter->Active();
  if (nested) {
    iter = std::make_shared<DispatchIterator>(entry.listeners);
    entry.iterators->push_back(iter);
  }

  // Runs on the way out, also when a callback throws: a cursor left active would make every later
  // dispatch of the kind take the nested path and leak a cursor.
  struct Finish {
    const Entry& entry;
    const std::shared_ptr<DispatchIterator>& iter;
    bool nested;
    ~Finish() {
      iter->Stop();
      if (!nested) {
        iter->Reset(entry.listeners);
      } else {
        auto& its = *entry.iterators;
        its.erase(std::remove(its.begin(), its.end(), iter), its.end());
      }
    }
  } finish{entry, iter, nested};

  iter->Start();
  while (iter->HasNext()) {
    const std::shared_ptr<Listener> l = iter->Next();
    if (!l || l->removed || !l->Callback || !l->Callback.Alive()) continue;
    l->Callback(evt);
    if (evt.IsCancelNow) break;
  }
}
