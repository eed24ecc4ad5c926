/*
 * Turns numbers into text and back with std::to_chars and std::from_chars, which do not consult
 * the process locale. The three parsers share one template that trims blanks and must use up the
 * whole text, so a bad value comes back as nullopt. ParseFloat first turns a single decimal comma
 * into a point.
 */
#include "engine/storage/CLocaleNumber.h"

#include <charconv>

namespace eng {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a leading '-' but no '+'.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12ab" stops at 'a' and is refused here, as is a number too large for T.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string CLocaleNumber::Format(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, ec == std::errc() ? end : buf);
}

std::optional<float> CLocaleNumber::ParseFloat(std::string_view text) {
  std::string copy(text);
  size_t comma = copy.find(',');
  if (comma != std::string::npos) {
    // "1,234.5" and "1,2,3" are refused, since a comma there may separate groups of digits.
    if (copy.find(',', comma + 1) != std::string::npos || copy.find('.') != std::string::npos) return std::nullopt;
    copy[comma] = '.';
  }
  return ParseWhole<float>(copy);
}

std::optional<int> CLocaleNumber::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<long long> CLocaleNumber::ParseInt64(std::string_view text) { return ParseWhole<long long>(text); }

}  // namespace eng
