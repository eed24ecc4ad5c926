#pragma once
#include <concepts>
#include <string>

// A row class of a table: it has a key (GetKey) and names the table it is read from (kTableName,
// the file under TableSetter::Path) and describes its columns for the CSV reader (DescribeCsv).
template <class T>
concept ITable = requires(const T& row) {
  { row.GetKey() } -> std::totally_ordered;
  { T::kTableName } -> std::convertible_to<const char*>;
};
