/*
 * Converts between Unix stamps and calendar dates, compares days and weeks, and writes durations
 * and dates as text. UTC conversions use integer day counts around 1970-01-01, while local ones go
 * through the C library and so follow the device's time zone. The text functions that print a date
 * use the UTC side. Nothing is cached: the clock is read again on each request for the current
 * time.
 */
#include "game/framework/TimeUtil.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

// "{0:00}": at least two digits, a minus sign before them.
std::string Two(long long v) {
  // The sign is written apart because "%02lld" counts it in the width: -5 would give "-5" rather
  // than "-05".
  char buf[32];
  if (v < 0) std::snprintf(buf, sizeof buf, "-%02lld", -v);
  else std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}

// Rounds towards minus infinity where C++ division rounds towards zero: -1 / 86400 gives -1, not
// 0, so a second before the epoch belongs to the day before it. b must not be 0.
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

int64_t TimeUtil::GetCurrentUnixTimeStamp64() {
  using namespace std::chrono;
  return static_cast<int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

double TimeUtil::GetCurrentUnixTimeStampMil() {
  using namespace std::chrono;
  return duration_cast<duration<double, std::milli>>(system_clock::now().time_since_epoch()).count();
}

// Days from 1970-01-01 to a date, negative before it. The year is counted from March, which puts
// the leap day last and keeps the month lengths regular. 1970-01-01 becomes year 1969, day 306:
// era 4 gives 584388, the day within the era is 135080, and the sum less 719468 is 0. The day is
// simply added, so one past the month's end runs on into the next.
int64_t TimeUtil::DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

TimeUtil::Date TimeUtil::UnixTimeStampToDateTimeUTC(double timestamp) {
  // Floored, so -0.5 counts as second -1, and -1 becomes day -1 with 86399 seconds left: 23:59:59
  // on 1969-12-31.
  long long secs = static_cast<long long>(std::floor(timestamp));
  long long days = FloorDiv(secs, SecondsPerDay);
  long long rem = secs - days * SecondsPerDay;
  // civil_from_days
  long long z = days + 719468;
  long long era = FloorDiv(z, 146097);
  long long doe = z - era * 146097;
  // Takes out the leap days before dividing by 365, so the last day of a leap year does not spill
  // into the next.
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Month counted from March: 0 is March and 10 is January, whose calendar year is one higher.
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
  // The 7 keeps the sum positive for days before the epoch: day -1 gives (-1 + 11) % 7 = 3, a
  // Wednesday.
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
    // Taking off 8 hours makes the day begin at 08:00 UTC. Stamp 288000, the first Sunday at
    // 08:00, gives day 3 and week start 3; one second earlier gives day 2, a Saturday, and week
    // start -4.
    long long days = FloorDiv(static_cast<long long>(std::floor(t)) - 28800, SecondsPerDay);
    long long dow = ((days % 7) + 7 + 4) % 7;
    return days - dow;
  };
  return weekStart(t1) == weekStart(t2);
}

// Minutes do not roll over into hours: 3725 gives "62:05".
std::string TimeUtil::TimeFormatInMinSec(int timeLeft) {
  long long minutes = FloorDiv(timeLeft, 60);
  long long seconds = timeLeft - 60 * minutes;
  return Two(minutes) + ":" + Two(seconds);
}

std::string TimeUtil::TimeFormatInHrsMinSec(int seconds) {
  int hours = seconds / 3600;
  // Whole minutes less those in the hours: 3725 is 62 - 60 = 2.
  int minutes = seconds / 60 - 60 * hours;
  return Two(hours) + ":" + Two(minutes) + ":" + Two(seconds % 60);
}

std::string TimeUtil::TimeFormatInHrsMin(int seconds) {
  int hours = seconds / 3600;
  int minutes = seconds / 60 - 60 * hours;
  return Two(hours) + ":" + Two(minutes);
}

std::string TimeUtil::TimeFormatDayOrInHrsMinSec(int seconds) {
  // Exactly one day still shows as "24:00:00".
  if (seconds <= SecondsPerDay) return TimeFormatInHrsMinSec(seconds);
  long long days = FloorDiv(seconds, SecondsPerDay);
  // Rounded to the nearest hour, halves to the even one in the default rounding mode: 95400 leaves
  // 2.5 hours and gives "1d 2h".
  long long hours = static_cast<long long>(std::nearbyint((seconds % SecondsPerDay) / 3600.0));
  return std::to_string(days) + "d " + std::to_string(hours) + "h";
}

std::string TimeUtil::TimeFormatDaysOrHours(int seconds) {
  // Days begin at 25 hours. Below that, hours are cut, not rounded: 7199 is "1 hour".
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

// The void pointer lets the header declare this without <ctime>. The C structure counts years from
// 1900 and months and days of the year from 0, hence the offsets.
TimeUtil::Date TimeUtil::FromTm(const void* p) {
  const std::tm& t = *static_cast<const std::tm*>(p);
  Date d{};
  d.year = t.tm_year + 1900;
  d.month = t.tm_mon + 1;
  d.day = t.tm_mday;
  d.hour = t.tm_hour;
  d.minute = t.tm_min;
  d.second = t.tm_sec;
  d.dayOfYear = t.tm_yday + 1;
  d.dayOfWeek = t.tm_wday;
  return d;
}

TimeUtil::Date TimeUtil::UnixTimeStampToDateTime(double timestamp) {
  // Stamps beyond what the clock can hold (or not numbers) read as the epoch.
  if (!std::isfinite(timestamp) || std::fabs(timestamp) > 1e15) timestamp = 0;
  const std::time_t t = static_cast<std::time_t>(std::floor(timestamp));
  std::tm local{};
  // If the C library cannot convert the stamp, the UTC date stands in for the local one.
  if (!localtime_r(&t, &local)) return UnixTimeStampToDateTimeUTC(timestamp);
  return FromTm(&local);
}

// Reads the date as local time. mktime carries out-of-range fields over, which SecondsToTomorrow
// relies on, and gives -1 when it cannot represent the time.
int64_t TimeUtil::ConverToUnixTimestamp(const Date& d) {
  std::tm t{};
  t.tm_year = d.year - 1900;
  t.tm_mon = d.month - 1;
  t.tm_mday = d.day;
  t.tm_hour = d.hour;
  t.tm_min = d.minute;
  t.tm_sec = d.second;
  t.tm_isdst = -1;  // the zone's rule decides
  return static_cast<int64_t>(std::mktime(&t));
}

int64_t TimeUtil::ConverToUnixTimestampUTC(const Date& d) {
  return DaysFromCivil(d.year, d.month, d.day) * SecondsPerDay + d.hour * 3600LL + d.minute * 60LL + d.second;
}

int32_t TimeUtil::SecondsToTomorrow() { return SecondsToTomorrow(GetCurrentUnixTimeStamp64()); }

int32_t TimeUtil::SecondsToTomorrow(int64_t now) {
  Date today = UnixTimeStampToDateTime(static_cast<double>(now));
  Date midnight{};
  // The day after today, at 00:00 local time (mktime carries the 32nd into the next month).
  midnight.year = today.year;
  midnight.month = today.month;
  midnight.day = today.day + 1;
  // Found through the calendar rather than by adding 86400, as a day with a summer time change is
  // shorter or longer.
  const int64_t next = ConverToUnixTimestamp(midnight);
  const int64_t left = next - now;
  return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

bool TimeUtil::IsLater(const Date& date, const Date& lastDate) {
  if (date.year != lastDate.year) return date.year > lastDate.year;
  // Compares dayOfYear, not month and day, so a Date filled in by hand needs that field set.
  return date.dayOfYear > lastDate.dayOfYear;
}

bool TimeUtil::IsLater(double t1, double t2) { return IsLater(UnixTimeStampToDateTime(t1), UnixTimeStampToDateTime(t2)); }

int64_t TimeUtil::CalculateDays(const Date& end, const Date& start) {
  // From 28 February to 1 March is 2 in a leap year and 1 otherwise.
  return DaysFromCivil(end.year, end.month, end.day) - DaysFromCivil(start.year, start.month, start.day);
}
