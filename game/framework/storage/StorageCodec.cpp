#include "game/framework/storage/StorageCodec.h"

#include <cstdio>
#include <ctime>

#include "engine/storage/CLocaleNumber.h"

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
    if (!value) return std::nullopt;
    out.push_back(*value);
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

std::string StorageCodec::FormatDateTime(DateTime time) {
  std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

std::optional<StorageCodec::DateTime> StorageCodec::ParseDateTime(const std::string& text) {
  int y, mo, d, h, mi, s;
  char sep;
  int used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7 ||
      used != static_cast<int>(text.size()) || (sep != ' ' && sep != 'T'))
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  return std::chrono::system_clock::from_time_t(timegm(&tm));
}
