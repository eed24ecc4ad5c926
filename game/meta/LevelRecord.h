#pragma once
#include <map>

#include "game/board/level/LevelItemData.h"

// The saved star results, by level number. Sparse: a level missing here is worth what
// LevelRecordManager::GetLevelRecord says.
struct LevelRecord {
  std::map<int, LevelItemData> record;
};
