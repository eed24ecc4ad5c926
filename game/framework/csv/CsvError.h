#pragma once
#include <stdexcept>
#include <string>

// A table that cannot be read as its row class: names the table, the line and the fault.
class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
