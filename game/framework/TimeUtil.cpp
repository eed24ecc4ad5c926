#include "game/framework/TimeUtil.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// "{0:00}": at least two digits, a minus sign before them.
std::string Two(long long v) {
  char buf[32];
  if (v < 0) std::snprintf(buf, sizeof buf, "-%02lld", -v);
  else std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

}  // namespace

int32_t TimeUtil::GetCurrentUnixTimeStamp() {
  using namespace std::chrono;
  return static_cast<int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

double TimeUtil::GetCurrentUnixTimeStampMil() {
  using namespace std::chrono;
  return duration_cast<duration<double, std::milli>>(system_clock::now().time_since_epoch()).count();
}

int64_t TimeUtil::DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

TimeUtil::Date TimeUtil::UnixTimeStampToDateTimeUTC(double timestamp) {
  long long secs = static_cast<long long>(std::floor(timestamp));
  long long days = FloorDiv(secs, SecondsPerDay);
  long long rem = secs - days * SecondsPerDay;
  // civil_from_days
  long long z = days + 719468;
  long long era = FloorDiv(z, 146097);
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y += m <= 2;
  Date out{};
  out.year = static_cast<int>(y);
  out.month = m;
  out.day = d;
  out.hour = static_cast<int>(rem / 3600);
  out.minute = static_cast<int>(rem / 60 % 60);
  out.second = static_cast<int>(rem % 60);
  out.dayOfYear = static_cast<int>(days - DaysFromCivil(out.year, 1, 1) + 1);
  out.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  return out;
}

bool TimeUtil::IsSameDay(double t1, double t2) {
  if (t1 < 0 || t2 < 0) return true;
  Date a = UnixTimeStampToDateTimeUTC(t1), b = UnixTimeStampToDateTimeUTC(t2);
  return a.year == b.year && a.dayOfYear == b.dayOfYear;
}

bool TimeUtil::IsSameWeek(double t1, double t2) {
  auto weekStart = [](double t) {
    long long days = FloorDiv(static_cast<long long>(std::floor(t)) - 28800, SecondsPerDay);
    long long dow = ((days % 7) + 7 + 4) % 7;
    return days - dow;
  };
  return weekStart(t1) == weekStart(t2);
}

std::string TimeUtil::TimeFormatInMinSec(int timeLeft) {
  long long minutes = FloorDiv(timeLeft, 60);
  long long seconds = timeLeft - 60 * minutes;
  return Two(minutes) + ":" + Two(seconds);
}

std::string TimeUtil::TimeFormatInHrsMinSec(int seconds) {
  int hours = seconds / 3600;
  int minutes = seconds / 60 - 60 * hours;
  return Two(hours) + ":" + Two(minutes) + ":" + Two(seconds % 60);
}

std::string TimeUtil::TimeFormatInHrsMin(int seconds) {
  int hours = seconds / 3600;
  int minutes = seconds / 60 - 60 * hours;
  return Two(hours) + ":" + Two(minutes);
}

std::string TimeUtil::TimeFormatDayOrInHrsMinSec(int seconds) {
  if (seconds <= SecondsPerDay) return TimeFormatInHrsMinSec(seconds);
  long long days = FloorDiv(seconds, SecondsPerDay);
  long long hours = static_cast<long long>(std::nearbyint((seconds % SecondsPerDay) / 3600.0));
  return std::to_string(days) + "d " + std::to_string(hours) + "h";
}

std::string TimeUtil::TimeFormatDaysOrHours(int seconds) {
  if (seconds < 90000) {
    int hours = seconds / 3600;
    return std::to_string(hours) + (seconds > 7199 ? " hours" : " hour");
  }
  long long days = static_cast<long long>(std::nearbyint((seconds / 3600) / 24.0));
  return std::to_string(days) + (days > 1 ? " days" : " day");
}

std::string TimeUtil::TimeFormatInYearMonthDay(int timeStamp) {
  Date d = UnixTimeStampToDateTimeUTC(timeStamp);
  return std::string(kMonths[d.month - 1]) + "," + std::to_string(d.day) + "th," + std::to_string(d.year);
}

std::string TimeUtil::TimeFormatInMonthDay(int timeStamp) {
  Date d = UnixTimeStampToDateTimeUTC(timeStamp);
  return std::string(kMonths[d.month - 1]) + "," + std::to_string(d.day) + "th";
}
