#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

#include "game/framework/SafeText.h"

// A table that cannot be read as its row class: names the table, the line and the fault, as one
// printable line of bounded length whatever the table holds.
class CsvError : public std::runtime_error {
 public:
  static constexpr std::size_t kMaxLineLength = 240;
  explicit CsvError(const std::string& what) : std::runtime_error(SafeText::Printable(what, kMaxLineLength)) {}
};
