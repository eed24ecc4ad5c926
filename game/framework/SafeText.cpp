/*
 * Shortens text for messages, replacing unprintable bytes in one form and adding quotes in the
 * other.
 */
#include "game/framework/SafeText.h"

std::string SafeText::Printable(const std::string& text, std::size_t max, bool keepEnd) {
  const std::string dots = "...";
  std::string cut = text;
  if (cut.size() > max) {
    // The dots count towards max: with max 6, "abcdefgh" keeps 3 bytes and gives "abc...", or
    // "...fgh" with keepEnd.
    const std::size_t keep = max > dots.size() ? max - dots.size() : 0;
    cut = keepEnd ? dots + cut.substr(cut.size() - keep) : cut.substr(0, keep) + dots;
  }
  for (char& c : cut) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) c = '?';
  }
  return cut;
}

std::string SafeText::Quoted(const std::string& text, std::size_t max) {
  return "\"" + (text.size() > max ? text.substr(0, max) + "..." : text) + "\"";
}
