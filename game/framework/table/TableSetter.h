#pragma once
#include <string>

namespace eng {
class TextResources;
}

// Where the tables live and the one place that binds them at launch. A table that is missing or does
// not read is refused: BindAll returns false with one line naming it, and the game does not start.
class TableSetter {
 public:
  static constexpr const char* Path = "CSV";

  static bool BindAll(const eng::TextResources& resources, std::string& error);
  // Drops every bound table (tests).
  static void UnBindAll();
};
