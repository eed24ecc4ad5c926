#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "game/framework/TimeUtil.h"

TEST(TimeUtilTest, Formats) {
  struct Case { std::string got, want; };
  for (const Case& c : {
           Case{TimeUtil::TimeFormatInMinSec(125), "02:05"},
           Case{TimeUtil::TimeFormatInMinSec(-1), "-01:59"},
           Case{TimeUtil::TimeFormatInMinSec(6000), "100:00"},
           Case{TimeUtil::TimeFormatInHrsMinSec(3725), "01:02:05"},
           Case{TimeUtil::TimeFormatInHrsMin(3725), "01:02"},
           Case{TimeUtil::TimeFormatDayOrInHrsMinSec(86400), "24:00:00"},
           Case{TimeUtil::TimeFormatDayOrInHrsMinSec(90000), "1d 1h"},
           Case{TimeUtil::TimeFormatDaysOrHours(7199), "1 hour"},
           Case{TimeUtil::TimeFormatDaysOrHours(7200), "2 hours"},
           Case{TimeUtil::TimeFormatDaysOrHours(90000), "1 day"},
           Case{TimeUtil::TimeFormatDaysOrHours(180000), "2 days"},
           Case{TimeUtil::TimeFormatInYearMonthDay(1717200000), "June,1th,2024"},
           Case{TimeUtil::TimeFormatInMonthDay(0), "January,1th"},
       })
    EXPECT_EQ(c.got, c.want);
}

TEST(TimeUtilTest, CalendarDaysAndWeeksInUtc) {
  auto d = TimeUtil::UnixTimeStampToDateTimeUTC(951782400);  // 2000-02-29 00:00 UTC
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
  EXPECT_EQ(d.dayOfYear, 60);
  EXPECT_EQ(d.dayOfWeek, 2);  // a Tuesday
  EXPECT_TRUE(TimeUtil::IsSameDay(-1, 123456789));
  EXPECT_TRUE(TimeUtil::IsSameDay(951782400, 951782400 + 86399));
  EXPECT_FALSE(TimeUtil::IsSameDay(951782400, 951782400 + 86400));
  // Sunday 2024-06-02: weeks turn at 08:00 UTC.
  const double sunday = 1717286400;
  EXPECT_FALSE(TimeUtil::IsSameWeek(sunday + 8 * 3600 - 60, sunday + 8 * 3600));
  EXPECT_TRUE(TimeUtil::IsSameWeek(sunday + 8 * 3600, sunday + 6 * 86400 + 8 * 3600 - 1));
  EXPECT_GT(TimeUtil::GetCurrentUnixTimeStamp(), 1700000000);
}

namespace {
// Runs a block under a time zone (POSIX rule strings need no zone files) and puts the old one back.
struct ZoneScope {
  std::string old;
  bool had;
  explicit ZoneScope(const char* tz) {
    const char* o = std::getenv("TZ");
    had = o != nullptr;
    if (had) old = o;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneScope() {
    if (had)
      setenv("TZ", old.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
};

TimeUtil::Date Day(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
  TimeUtil::Date date{};
  date.year = y;
  date.month = m;
  date.day = d;
  date.hour = h;
  date.minute = min;
  date.second = s;
  return date;
}
}  // namespace

TEST(TimeUtilTest, CalculateDaysCountsCalendarDaysWhateverTheTimeOfDay) {
  struct Case {
    TimeUtil::Date end, start;
    int64_t days;
  } cases[] = {
      {Day(2026, 3, 10, 1), Day(2026, 3, 9, 23), 1},           // same year, across midnight
      {Day(2026, 3, 9, 23, 59, 59), Day(2026, 3, 9), 0},       // the same day
      {Day(2027, 1, 1, 9), Day(2026, 12, 31, 10), 1},          // across the year end, start late in the day
      {Day(2027, 1, 1), Day(2026, 12, 31), 1},                 // the same at midnight
      {Day(2028, 1, 1), Day(2026, 12, 31, 12), 366},           // a whole year and a day
      {Day(2025, 3, 1), Day(2024, 2, 29, 6), 366},             // from a leap day into a year without one
      {Day(2026, 12, 30), Day(2027, 1, 2), -3},                // end before start
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeUtil::CalculateDays(c.end, c.start), c.days)
        << c.end.year << "-" << c.end.month << "-" << c.end.day << " from " << c.start.year << "-" << c.start.month
        << "-" << c.start.day;
}

TEST(TimeUtilTest, LocalTimeFollowsTheZoneAtMidnightAndAcrossTheYear) {
  ZoneScope tokyo("JST-9");  // UTC+9, no summer time
  // 2026-12-31 15:00:00 UTC is 2027-01-01 00:00:00 in Tokyo.
  const int64_t newYear = TimeUtil::ConverToUnixTimestampUTC(Day(2026, 12, 31, 15));
  TimeUtil::Date local = TimeUtil::UnixTimeStampToDateTime(static_cast<double>(newYear));
  EXPECT_EQ(local.year, 2027);
  EXPECT_EQ(local.dayOfYear, 1);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(local), newYear);
  struct Case {
    int64_t now;
    int32_t toTomorrow;
  } cases[] = {{newYear, 86400}, {newYear - 1, 1}, {newYear + 1, 86399}, {newYear + 43200, 43200}};
  for (const Case& c : cases) EXPECT_EQ(TimeUtil::SecondsToTomorrow(c.now), c.toTomorrow) << c.now;
  // Later means a later local calendar day: one second after midnight is, the same evening is not.
  EXPECT_TRUE(TimeUtil::IsLater(static_cast<double>(newYear), static_cast<double>(newYear - 1)));
  EXPECT_FALSE(TimeUtil::IsLater(static_cast<double>(newYear - 1), static_cast<double>(newYear)));
  EXPECT_FALSE(TimeUtil::IsLater(static_cast<double>(newYear + 80000), static_cast<double>(newYear)));
  // In UTC the same two stamps are on the same day (the last of 2026).
  ZoneScope utc("UTC0");
  EXPECT_FALSE(TimeUtil::IsLater(static_cast<double>(newYear), static_cast<double>(newYear - 1)));
  EXPECT_EQ(TimeUtil::SecondsToTomorrow(newYear), 9 * 3600);
  // 64-bit stamps: past 2038 the dates still come out right.
  const int64_t far = TimeUtil::ConverToUnixTimestampUTC(Day(2100, 3, 1));
  EXPECT_GT(far, int64_t{2147483647});
  EXPECT_EQ(TimeUtil::UnixTimeStampToDateTime(static_cast<double>(far)).year, 2100);
}
