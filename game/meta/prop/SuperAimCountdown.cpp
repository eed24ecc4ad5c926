/*
 * Keeps the aim's end in the player prefs as decimal text and works out the time left from the
 * clock on each call, so nothing has to tick.
 */
#include "game/meta/prop/SuperAimCountdown.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/DecimalNumber.h"
#include "game/framework/storage/CPlayerPrefs.h"

int64_t SuperAimCountdown::Now() {
  if (clock) return clock();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SuperAimCountdown::EndTime() {
  const std::string text = CPlayerPrefs::GetString(kKey, "");
  if (text.empty()) return 0;
  auto v = eng::DecimalNumber::Whole(text, 0, INT64_MAX);
  return v ? static_cast<int64_t>(*v) : 0;
}

void SuperAimCountdown::Start(int minutes) {
  // Negative minutes count as 0. With Now() at 1000, 5 minutes store "1300".
  CPlayerPrefs::SetString(kKey, std::to_string(Now() + static_cast<int64_t>(std::max(0, minutes)) * 60));
  CPlayerPrefs::Save();
}

int SuperAimCountdown::SecondsLeft(int longest) {
  const int64_t left = EndTime() - Now();
  if (left <= 0) return 0;
  // The cap also keeps the cast within int: 90000 seconds left with a longest of 86400 gives
  // 86400.
  return static_cast<int>(std::min<int64_t>(left, std::max(0, longest)));
}
