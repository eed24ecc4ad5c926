#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "game/framework/EnumInfo.h"
#include "game/framework/csv/CsvError.h"

// Turns one trimmed cell into a value. An empty cell gives the type's default, except an enumeration,
// which takes its first member. Text that does not read as the type is an error, not a silent 0.
// A table column of another type needs its own specialisation of CsvConvert.
template <class T, class Enable = void>
struct CsvConvert;

namespace csvconvert_detail {
inline bool EqualsNoCase(const std::string& a, const char* b) { return EnumNameEquals(a, b, true); }
inline const char* SkipPlus(const std::string& s) { return (s.size() > 1 && s[0] == '+') ? s.c_str() + 1 : s.c_str(); }
}  // namespace csvconvert_detail

template <>
struct CsvConvert<std::string> {
  static std::string Parse(const std::string& cell) { return cell; }
};

template <class T>
struct CsvConvert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>>> {
  static T Parse(const std::string& cell) {
    if (cell.empty()) return T{};
    const char* first = csvconvert_detail::SkipPlus(cell);
    const char* last = cell.c_str() + cell.size();
    T v{};
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec == std::errc::result_out_of_range) throw CsvError(SafeText::Quoted(cell) + " is out of range");
    if (ec != std::errc() || ptr != last) throw CsvError(SafeText::Quoted(cell) + " is not a whole number");
    return v;
  }
};

template <class T>
struct CsvConvert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static T Parse(const std::string& cell) {
    if (cell.empty()) return T{};
    const char* first = csvconvert_detail::SkipPlus(cell);
    const char* last = cell.c_str() + cell.size();
    T v{};
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec == std::errc::result_out_of_range && ptr == last) throw CsvError(SafeText::Quoted(cell) + " is out of range");
    if (ec != std::errc() || ptr != last) throw CsvError(SafeText::Quoted(cell) + " is not a number");
    // "inf" and "nan" read as numbers but no table value means them; they would poison every sum.
    if (!std::isfinite(v)) throw CsvError(SafeText::Quoted(cell) + " is not a finite number");
    return v;
  }
};

template <>
struct CsvConvert<bool> {
  static bool Parse(const std::string& cell) {
    if (cell.empty()) return false;
    if (csvconvert_detail::EqualsNoCase(cell, "true")) return true;
    if (csvconvert_detail::EqualsNoCase(cell, "false")) return false;
    throw CsvError(SafeText::Quoted(cell) + " is neither True nor False");
  }
};

template <>
struct CsvConvert<char> {
  static char Parse(const std::string& cell) {
    if (cell.empty()) return '\0';
    if (cell.size() != 1) throw CsvError(SafeText::Quoted(cell) + " is not a single character");
    return cell[0];
  }
};

template <class E>
struct CsvConvert<E, std::enable_if_t<std::is_enum_v<E>>> {
  static E Parse(const std::string& cell) {
    if (cell.empty()) return EnumFirst<E>();
    if (auto v = EnumFromName<E>(cell, true)) return *v;
    throw CsvError(SafeText::Quoted(cell) + " names no member");
  }
};
