#pragma once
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
};
