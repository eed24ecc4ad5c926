#pragma once
#include <cstddef>
#include <string>

#include "game/board/level/LevelData.h"

// The level file format: one JSON object keyed by LevelData's field names. Enumerations are read as
// member names or codes and written as names; extensions carry their kind in "$type".
class LevelJson {
 public:
  // Reads and checks a level; throws LevelError naming `source` and the fault. A level that would
  // not play as drawn (unknown kind, missing extension, a cell off the board, no bricks) is refused.
  static LevelData Parse(const std::string& text, const std::string& source);
  static std::string Write(const LevelData& level, int indent = 1);
  // The checks Parse applies, for levels built in code.
  static void Check(const LevelData& level, const std::string& source);

  // Sub-entries nest: a box holding a tombstone holding a zombie. Deeper chains are refused.
  static constexpr int kMaxSubBrickDepth = 8;

  // Limits far beyond any designed level (7 to 11 columns, under 200 entries), checked before
  // anything is built from the text, so that a hostile file costs little to refuse.
  static constexpr std::size_t kMaxTextBytes = 8u << 20;
  static constexpr int kMaxNesting = 32;  // arrays and objects inside one another
  static constexpr std::size_t kMaxStringBytes = 256;
  static constexpr std::size_t kMaxValues = 500000;  // array elements, object members and containers
  static constexpr int kMaxColumns = 64;
  static constexpr int kMaxRows = 10000;     // height, and every brick's top row
  static constexpr int kMaxEntries = 10000;  // sub-entries included
  static constexpr int kMaxLife = 1000000000;  // either sign; the benchmarks' bricks that never die
  static constexpr int kMaxBrickSize = 16;   // sizeX, sizeY
  static constexpr int kMaxBalls = 10000;
  static constexpr int kMaxGoals = 64;
  static constexpr int kMaxBallColors = 1000;
};
