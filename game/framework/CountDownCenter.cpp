/*
 * Keeps countdown timers by key and moves them on with the unscaled frame time. Update passes that
 * time to Tick, which advances the timers and then has Notify report them and drop those that have
 * ended. The day countdown is an ordinary entry under a fixed key, so it takes the same path.
 */
#include "game/framework/CountDownCenter.h"

#include <vector>

#include "engine/core/Time.h"
#include "game/framework/MonoSingleGenerator.h"
#include "game/framework/TimeUtil.h"

CountDownCenter* CountDownCenter::DefaultCenter() { return MonoSingleGenerator<CountDownCenter>::GetMonoEntity(); }

void CountDownCenter::StartCountDown(int seconds, const std::string& key, CountDownEvent<int>::Listener callback) {
  // Nothing is reported here: the listener first hears the seconds left when Notify next runs for
  // this key.
  countdownDic[key] = std::make_unique<CountDownTimer>(seconds, std::move(callback));
}

void CountDownCenter::StopCountDown(const std::string& key) { countdownDic.erase(key); }

CountDownTimer* CountDownCenter::Find(const std::string& key) {
  auto it = countdownDic.find(key);
  return it == countdownDic.end() ? nullptr : it->second.get();
}

std::optional<int> CountDownCenter::AddCountDownAction(const std::string& key, CountDownEvent<int>::Listener listener) {
  CountDownTimer* t = Find(key);
  if (!t) return std::nullopt;
  return t->AddAction(std::move(listener));
}

void CountDownCenter::RemoveCountDownAction(const std::string& key, int id) {
  if (CountDownTimer* t = Find(key)) t->RemoveAction(id);
}

void CountDownCenter::Notify(const std::string& key, bool forceUpdate) {
  auto it = countdownDic.find(key);
  if (it == countdownDic.end()) return;
  // Held while it reports: a listener may stop or replace it.
  CountDownTimer* timer = it->second.get();
  bool ended = false;
  timer->NotifyObserver([&ended] { ended = true; }, forceUpdate);
  if (!ended) return;
  auto now = countdownDic.find(key);
  if (now != countdownDic.end() && now->second.get() == timer) countdownDic.erase(now);
}

void CountDownCenter::ForceRefresh(const std::string& key) {
  if (key.empty() || countdownDic.empty()) return;
  Notify(key, true);
}

int CountDownCenter::JoinOnDayCountDown(CountDownEvent<int>::Listener listener, std::optional<int64_t> currentTimestamp) {
  // A day countdown already running is shared as it stands, and currentTimestamp is then ignored.
  if (CountDownTimer* t = Find(onDayCountDownKey)) return t->AddAction(std::move(listener));
  const int64_t now = currentTimestamp ? *currentTimestamp : TimeUtil::GetCurrentUnixTimeStamp64();
  // The second remainder keeps times before 1970 in range: now = -1 gives SecondsPerDay - 1, so 1
  // second is left. Exactly at midnight the result is 0 and a full day is counted.
  const int64_t intoDay = ((now % TimeUtil::SecondsPerDay) + TimeUtil::SecondsPerDay) % TimeUtil::SecondsPerDay;
  StartCountDown(static_cast<int>(TimeUtil::SecondsPerDay - intoDay), onDayCountDownKey, std::move(listener));
  return 1;  // the first listener of a new countdown
}

void CountDownCenter::ExitOnDayCountDown(int id) { RemoveCountDownAction(onDayCountDownKey, id); }

void CountDownCenter::Tick(double seconds) {
  if (countdownDic.empty()) return;
  // Listeners may start or stop countdowns while they are told, which could invalidate an iterator
  // over the map, so the reports go by copied keys. A key removed before its turn is passed over
  // by Notify.
  std::vector<std::string> keys;
  keys.reserve(countdownDic.size());
  for (auto& [key, timer] : countdownDic) {
    timer->Advance(seconds);
    keys.push_back(key);
  }
  for (const std::string& key : keys) Notify(key, false);
}

void CountDownCenter::Update() {
  // No frame is asked for: an idle window's next frame brings the time it waited, and the seconds
  // left jump to where they are.
  Tick(eng::Time::unscaledDeltaTime());
}
