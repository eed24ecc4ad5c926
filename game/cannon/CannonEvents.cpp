#include "game/cannon/CannonEvents.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {
struct Entry {
  const void* owner;
  std::shared_ptr<CannonEvents::Callback> cb;
  int priority;
};
std::map<AppEventType, std::vector<Entry>>& Map() {
  static std::map<AppEventType, std::vector<Entry>> m;
  return m;
}
}  // namespace

void CannonEvents::Listen(AppEventType type, const void* owner, Callback cb, int priority) {
  auto& list = Map()[type];
  for (auto& e : list)
    if (e.owner == owner) return;
  auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.priority < priority; });
  list.insert(it, Entry{owner, std::make_shared<Callback>(std::move(cb)), priority});
}

void CannonEvents::Unlisten(AppEventType type, const void* owner) {
  auto it = Map().find(type);
  if (it == Map().end()) return;
  std::erase_if(it->second, [&](const Entry& e) { return e.owner == owner; });
}

void CannonEvents::Raise(AppEventType type) { Raise(type, std::any{}); }

void CannonEvents::Raise(AppEventType type, std::any value) {
  auto it = Map().find(type);
  if (it == Map().end()) return;
  AppEvent evt{type, std::move(value)};
  auto copy = it->second;  // listeners may come and go during the pass
  for (auto& e : copy) {
    auto& live = Map()[type];
    bool still = std::any_of(live.begin(), live.end(), [&](const Entry& l) { return l.cb == e.cb; });
    if (still) (*e.cb)(evt);
  }
}

void CannonEvents::ClearAll() { Map().clear(); }
