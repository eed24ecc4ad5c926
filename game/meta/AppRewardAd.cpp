/*
 * Passes play requests to the plugged-in service and fans readiness changes out to the listeners,
 * held in one static list under increasing ids.
 */
#include "game/meta/AppRewardAd.h"

#include <algorithm>

bool AppRewardAd::Show(AdViewIDType view, std::function<void()> onRewarded) {
  if (!IsReady(view) || !service.show) return false;
  service.show(view, std::move(onRewarded));
  return true;
}

int AppRewardAd::AddReadinessListener(Listener listener) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void AppRewardAd::RemoveReadinessListener(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void AppRewardAd::ReadinessChanged(AdViewIDType view) {
  // Copied first: a listener may remove itself or add others.
  std::vector<Entry> now = listeners_;
  // Membership is checked in the live list, so a listener removed earlier in this round is
  // skipped.
  for (const Entry& e : now)
    if (std::any_of(listeners_.begin(), listeners_.end(), [&e](const Entry& l) { return l.id == e.id; }))
      e.listener(view);
}
