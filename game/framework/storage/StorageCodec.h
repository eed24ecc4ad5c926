#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// Value encodings both key-value stores share.
class StorageCodec {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  // "1,2,3": decimal numbers joined by "," without spaces.
  static std::string JoinIntList(const std::vector<int>& list);
  // nullopt when any piece is not a 32-bit integer.
  static std::optional<std::vector<int>> SplitIntList(const std::string& text);

  // "yyyy-MM-dd HH:mm:ss" in UTC: the same text under every locale and time zone. Parsing refuses days
  // that do not exist and dates a DateTime cannot hold (before 1677-09-21 00:12:44 or after
  // 2262-04-11 23:47:16), so a stored date never reads back as another one.
  static std::string FormatDateTime(DateTime time);
  static std::optional<DateTime> ParseDateTime(const std::string& text);
};
