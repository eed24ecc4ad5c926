#include "game/flow/EventDispatcher.h"

#include <algorithm>

void EventDispatcher::AddEventListener(AppEventType type, EventListener listener, std::int32_t priority) {
  if (!listener) return;
  auto found = eventMap_.find(type);
  if (found == eventMap_.end()) {
    Entry entry{std::make_shared<ListenerList>(), std::make_shared<IteratorList>()};
    entry.listeners->push_back(std::make_shared<Listener>(std::move(listener), priority));
    entry.iterators->push_back(std::make_shared<DispatchIterator>(entry.listeners));
    eventMap_.emplace(type, std::move(entry));
    return;
  }
  Entry& entry = found->second;
  PurgeDead(entry);
  ListenerList& list = *entry.listeners;
  for (const auto& l : list)
    if (l->Match(listener)) return;  // the first registration and its priority stay
  for (const auto& it : *entry.iterators)
    if (it->Active()) it->Copy();  // a running dispatch does not see the newcomer
  auto pos = std::find_if(list.begin(), list.end(), [&](const auto& l) { return l->Priority < priority; });
  list.insert(pos, std::make_shared<Listener>(std::move(listener), priority));
}

void EventDispatcher::RemoveAt(Entry& entry, std::size_t index) {
  const auto listener = (*entry.listeners)[index];
  for (const auto& it : *entry.iterators) it->Remove(listener, static_cast<std::int32_t>(index));
  entry.listeners->erase(entry.listeners->begin() + static_cast<std::ptrdiff_t>(index));
}

void EventDispatcher::PurgeDead(Entry& entry) {
  for (std::size_t i = entry.listeners->size(); i-- > 0;)
    if (!(*entry.listeners)[i]->Callback.Alive()) RemoveAt(entry, i);
}

void EventDispatcher::RemoveEventListener(AppEventType type, const EventListener& listener) {
  auto found = eventMap_.find(type);
  if (found == eventMap_.end() || found->second.listeners->empty()) return;
  Entry& entry = found->second;
  if (!listener) {
    for (std::size_t i = entry.listeners->size(); i-- > 0;) RemoveAt(entry, i);
  } else {
    PurgeDead(entry);
    ListenerList& list = *entry.listeners;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i]->Match(listener)) {
        RemoveAt(entry, i);
        break;
      }
    }
  }
  if (entry.listeners->empty()) eventMap_.erase(found);
}

void EventDispatcher::RemoveAllEventListeners() {
  for (auto& [type, entry] : eventMap_)
    for (const auto& it : *entry.iterators) it->Abandon();
  eventMap_.clear();
}

std::size_t EventDispatcher::ListenerCount(AppEventType type) const {
  auto found = eventMap_.find(type);
  return found == eventMap_.end() ? 0 : found->second.listeners->size();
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
    if (!l || !l->Callback || !l->Callback.Alive()) continue;
    l->Callback(evt);
    if (evt.IsCancelNow) break;
  }
}
