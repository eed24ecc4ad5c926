#pragma once
#include <cstdint>
#include <string>

// Unix timestamps (seconds since 1970-01-01 00:00:00 UTC) and the countdown texts of the shop and the
// props. The clock reads are for the meta-game only; the simulation never reads the wall clock.
class TimeUtil {
 public:
  static constexpr int SecondsPerDay = 86400;

  struct Date {
    int year, month, day;  // month 1-12
    int hour, minute, second;
    int dayOfYear;  // 1-366
    int dayOfWeek;  // Sunday = 0
  };

  static int32_t GetCurrentUnixTimeStamp();
  static double GetCurrentUnixTimeStampMil();
  static Date UnixTimeStampToDateTimeUTC(double timestamp);

  // Same UTC calendar day; true when either stamp is negative (no stored date yet).
  static bool IsSameDay(double t1, double t2);
  // Weeks change on Sunday at 08:00 UTC.
  static bool IsSameWeek(double t1, double t2);

  static std::string TimeFormatInMinSec(int timeLeft);       // "02:05"
  static std::string TimeFormatInHrsMinSec(int seconds);     // "01:02:05"
  static std::string TimeFormatInHrsMin(int seconds);        // "01:02"
  static std::string TimeFormatDayOrInHrsMinSec(int seconds);  // "24:00:00" or "1d 1h"
  static std::string TimeFormatDaysOrHours(int seconds);     // "2 hours" or "1 day"
  static std::string TimeFormatInYearMonthDay(int timeStamp);  // "June,1th,2024"
  static std::string TimeFormatInMonthDay(int timeStamp);      // "June,1th"

 private:
  static int64_t DaysFromCivil(int y, int m, int d);
};
