#pragma once
#include <string>

#include "game/board/level/LevelType.h"

// One row of the level list.
struct LevelItemData {
  static constexpr int kLastLevel = 450;

  bool isBonusLevel() const { return levelType == LevelType::Bonus; }
  bool IsUnlock(int currentMaxLevel) const { return level <= currentMaxLevel; }
  bool IsComingSoon() const { return level > kLastLevel; }
  // The number shown on the row: empty for a bonus row or a locked level.
  std::string ToString(int currentMaxLevel) const {
    if (isBonusLevel() || !IsUnlock(currentMaxLevel)) return "";
    return std::to_string(level);
  }

  int level = 0;
  int star = 0;
  LevelType levelType = LevelType::None;
};
