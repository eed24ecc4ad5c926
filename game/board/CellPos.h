#pragma once

// A board cell: column x from the left, row y from the bottom.
struct CellPos {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const CellPos&) const = default;
};
