#pragma once
#include <cstddef>
#include <string>

// Text from a file made fit for a one-line message: printable ASCII only (other bytes become '?'),
// at most `max` bytes, cut at the end, or at the front with `keepEnd` (a path keeps its file name).
struct SafeText {
  static std::string Printable(const std::string& text, std::size_t max, bool keepEnd = false);
  // A value quoted for a message, cut after `max` bytes.
  static std::string Quoted(const std::string& text, std::size_t max = 36);
};
