#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Number text for saved files: always '.' as the decimal point whatever the process locale, and the
// shortest text that reads back to the same float, so a save made under one locale loads under any other.
class CLocaleNumber {
 public:
  static std::string Format(float value);
  // Whole text must be a number; leading/trailing spaces are ignored. A ',' decimal point (files
  // written under a comma locale) is accepted too.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<long long> ParseInt64(std::string_view text);
};

}  // namespace eng
