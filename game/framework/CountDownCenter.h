#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/framework/CountDownTimer.h"

// Named whole-second countdowns, told once a frame, and the shared countdown to the next UTC
// midnight. The countdowns run on the engine's unscaled frame time (an advert that stops the game's
// clock does not stop them; the fixed frames of a headless run count the same every time).
class CountDownCenter : public eng::Component {
 public:
  static constexpr const char* onDayCountDownKey = "one_day_count_down";
  static constexpr const char* kEntityName = "CountDownCenter";

  // The one centre of the process, made on first use and kept across scene changes.
  static CountDownCenter* DefaultCenter();

  // A new countdown under key, replacing one already there (whose listeners are not told).
  void StartCountDown(int seconds, const std::string& key, CountDownEvent<int>::Listener callback);
  void StopCountDown(const std::string& key);
  // The listener's id, or nothing when no countdown runs under key.
  std::optional<int> AddCountDownAction(const std::string& key, CountDownEvent<int>::Listener listener);
  void RemoveCountDownAction(const std::string& key, int id);
  // Tells key's listeners the seconds left now, and drops the countdown if it has ended.
  void ForceRefresh(const std::string& key);
  // Joins the countdown to the next UTC midnight (made, with `now` or the clock, when missing);
  // gives the listener's id.
  int JoinOnDayCountDown(CountDownEvent<int>::Listener listener, std::optional<int64_t> currentTimestamp = std::nullopt);
  void ExitOnDayCountDown(int id);

  bool Has(const std::string& key) const { return countdownDic.count(key) > 0; }
  CountDownTimer* Find(const std::string& key);
  // One frame of `seconds`: every countdown moves on and reports (what Update does each frame).
  void Tick(double seconds);

 protected:
  void Update() override;

 private:
  void Notify(const std::string& key, bool forceUpdate);
  std::map<std::string, std::unique_ptr<CountDownTimer>> countdownDic;
};
