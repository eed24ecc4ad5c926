#include <gtest/gtest.h>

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
