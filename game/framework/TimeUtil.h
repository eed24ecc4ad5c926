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
  // The same in 64 bits (past 2038).
  static int64_t GetCurrentUnixTimeStamp64();
  static double GetCurrentUnixTimeStampMil();
  static Date UnixTimeStampToDateTimeUTC(double timestamp);

  // The date of a stamp on the device's clock (its time zone, summer time included), and back.
  static Date UnixTimeStampToDateTime(double timestamp);
  static int64_t ConverToUnixTimestamp(const Date& local);
  // Seconds since the epoch of a UTC date (its dayOfYear and dayOfWeek are not read).
  static int64_t ConverToUnixTimestampUTC(const Date& utc);
  // Seconds from now (or from `now`) to the next local midnight.
  static int32_t SecondsToTomorrow();
  static int32_t SecondsToTomorrow(int64_t now);
  // Whether t1 falls on a later local calendar day than t2 (the time of day does not count).
  static bool IsLater(double t1, double t2);
  static bool IsLater(const Date& date, const Date& lastDate);
  // Calendar days from start to end (negative when end is earlier), whatever the times of day.
  static int64_t CalculateDays(const Date& end, const Date& start);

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
  static Date FromTm(const void* tm);
};
