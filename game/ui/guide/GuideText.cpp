/*
 * Fills each line greedily with whole words; runs of white space count as one break, and a blank
 * text gives no lines.
 */
#include "game/ui/guide/GuideText.h"

#include <sstream>

std::vector<std::string> GuideText::Wrap(const std::string& text, std::size_t maxChars) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    // The 1 is the joining space.
    if (!line.empty() && line.size() + 1 + word.size() > maxChars) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
