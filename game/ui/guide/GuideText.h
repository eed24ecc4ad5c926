#pragma once
#include <string>
#include <vector>

// Breaks a guide's text into lines of at most maxChars characters at spaces (a longer word keeps a
// line of its own): the game's text draws one line per element.
class GuideText {
 public:
  static std::vector<std::string> Wrap(const std::string& text, std::size_t maxChars);
};
