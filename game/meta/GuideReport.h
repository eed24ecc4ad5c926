#pragma once
#include <functional>
#include <string>

// Where a tutorial says it has opened (a hint or a brick guide, by its key): the simulator prints a
// line for each.
class GuideReport {
 public:
  static inline std::function<void(const std::string& key)> onOpened;
  static void Opened(const std::string& key) {
    if (onOpened) onOpened(key);
  }
};
