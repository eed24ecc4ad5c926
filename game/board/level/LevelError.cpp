#include "game/board/level/LevelError.h"

std::string LevelError::Printable(const std::string& text, std::size_t max, bool keepEnd) {
  const std::string dots = "...";
  std::string cut = text;
  if (cut.size() > max) cut = keepEnd ? dots + cut.substr(cut.size() - (max - dots.size())) : cut.substr(0, max - dots.size()) + dots;
  for (char& c : cut) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) c = '?';
  }
  return cut;
}

std::string LevelError::Line(const std::string& source, const std::string& fault) {
  const std::string name = Printable(source, kMaxSourceLength, /*keepEnd=*/true);
  return name + ": " + Printable(fault, kMaxLineLength - name.size() - 2);
}
