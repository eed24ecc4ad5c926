#pragma once
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

// Member names of an enumeration, in declaration order. Specialise with
//   static constexpr std::array<std::pair<E, std::string_view>, N> members{...};
// Data files name members as text or by code; both go through here.
template <class E>
struct EnumInfo;

template <class E>
concept HasEnumInfo = requires { EnumInfo<E>::members; };

template <HasEnumInfo E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumInfo<E>::members)
    if (v == value) return name;
  return {};
}

inline bool EnumNameEquals(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (ignoreCase) {
      x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
      y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
    }
    if (x != y) return false;
  }
  return true;
}

template <HasEnumInfo E>
std::optional<E> EnumFromName(std::string_view text, bool ignoreCase = false) {
  for (const auto& [v, name] : EnumInfo<E>::members)
    if (EnumNameEquals(name, text, ignoreCase)) return v;
  return std::nullopt;
}

// Only codes of declared members are accepted.
template <HasEnumInfo E>
std::optional<E> EnumFromCode(long long code) {
  for (const auto& [v, name] : EnumInfo<E>::members)
    if (static_cast<long long>(v) == code) return v;
  return std::nullopt;
}

template <HasEnumInfo E>
constexpr E EnumFirst() {
  return EnumInfo<E>::members[0].first;
}
