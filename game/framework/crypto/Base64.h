#pragma once
#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 section 4: "+/" alphabet, "=" padding).
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // nullopt for text that is not padded standard Base64. Line breaks and spaces are skipped.
  static std::optional<std::string> Decode(std::string_view text);
};
