#include "engine/platform/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {

namespace {

constexpr std::size_t kMaxLength = 64;  // no real option needs more; keeps the digit walk short

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips digits from i; returns how many.
std::size_t Digits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i - start;
}

// The text without a leading '+' (from_chars takes only '-'), or nothing when the grammar fails.
std::optional<std::string_view> Unsigned(std::string_view s) {
  if (s.empty() || s.size() > kMaxLength) return std::nullopt;
  if (s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return std::nullopt;
  }
  return s;
}

}  // namespace

std::optional<long long> DecimalNumber::Whole(std::string_view text, long long min, long long max) {
  auto s = Unsigned(text);
  if (!s) return std::nullopt;
  std::size_t i = (!s->empty() && (*s)[0] == '-') ? 1 : 0;
  if (Digits(*s, i) == 0 || i != s->size()) return std::nullopt;
  long long v = 0;
  const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
  if (ec != std::errc() || end != s->data() + s->size() || v < min || v > max) return std::nullopt;
  return v;
}

std::optional<double> DecimalNumber::Real(std::string_view text, double min, double max) {
  auto s = Unsigned(text);
  if (!s) return std::nullopt;
  std::size_t i = (!s->empty() && (*s)[0] == '-') ? 1 : 0;
  std::size_t digits = Digits(*s, i);
  if (i < s->size() && (*s)[i] == '.') {
    ++i;
    digits += Digits(*s, i);
  }
  if (digits == 0) return std::nullopt;
  if (i < s->size() && ((*s)[i] == 'e' || (*s)[i] == 'E')) {
    ++i;
    if (i < s->size() && ((*s)[i] == '+' || (*s)[i] == '-')) ++i;
    if (Digits(*s, i) == 0) return std::nullopt;
  }
  if (i != s->size()) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
  if (end != s->data() + s->size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too large is an error; too small to hold is zero (with the sign it was written with).
    std::size_t e = s->find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < s->size() && (*s)[e + 1] == '-';
    if (!tiny) return std::nullopt;
    v = (*s)[0] == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  if (!std::isfinite(v) || v < min || v > max) return std::nullopt;
  return v;
}

}  // namespace eng
