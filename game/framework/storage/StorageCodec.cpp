/*
 * Turns integer lists and times into text and back for stores that have no such types. Both
 * parsers are all or nothing: a text that does not fit completely gives nullopt, never a partial
 * value. Times are cut to whole seconds, so a round trip loses the fraction.
 */
#include "game/framework/storage/StorageCodec.h"

#include <cstdio>

#include "engine/storage/CLocaleNumber.h"

// An empty list gives an empty string.
std::string StorageCodec::JoinIntList(const std::vector<int>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}

std::optional<std::vector<int>> StorageCodec::SplitIntList(const std::string& text) {
  std::vector<int> out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    auto piece = std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    auto value = eng::CLocaleNumber::ParseInt(piece);
    // One bad piece rejects the whole list: "1,x,3" gives nullopt, not 1 and 3.
    if (!value) return std::nullopt;
    out.push_back(*value);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

std::string StorageCodec::FormatDateTime(DateTime time) {
  using namespace std::chrono;
  // Rounding down, not towards zero, keeps times before 1970 right: 1.5 seconds before the epoch
  // becomes -2 s, which is 23:59:58 on the day before.
  const sys_seconds secs = floor<seconds>(time);
  const sys_days day = floor<days>(secs);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{secs - day};
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return buf;
}

std::optional<StorageCodec::DateTime> StorageCodec::ParseDateTime(const std::string& text) {
  using namespace std::chrono;
  int y, mo, d, h, mi, s;
  char sep;
  int used = 0;
  // %n does not count among the 7 results. It records how far the scan got, so trailing text such
  // as a "Z" is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7 ||
      used != static_cast<int>(text.size()) || (sep != ' ' && sep != 'T'))
    return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!ymd.ok()) return std::nullopt;  // 31 April, 29 February of a common year
  // In whole seconds first: a time point counts nanoseconds in 64 bits, about 1678 to 2262, and a date
  // outside that is refused rather than wrapped round to another one.
  const sys_seconds when = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
  // Both limits are rounded inwards to whole seconds, so the conversion to the finer unit below
  // cannot overflow.
  constexpr auto kFirst = ceil<seconds>(DateTime::min());
  constexpr auto kLast = floor<seconds>(DateTime::max());
  if (when < kFirst || when > kLast) return std::nullopt;
  return time_point_cast<DateTime::duration>(when);
}
