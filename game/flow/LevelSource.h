#pragma once
#include <string>

#include "game/flow/GameModeTypes.h"

// Where the mode runners get their levels: text resources parsed and checked. A level that cannot be
// read or is invalid is refused (null) and the reason kept in lastError, naming the file and the fault.
class LevelSource {
 public:
  // When set, every main-mode level request reads this file instead (the simulator's --level).
  static inline std::string overrideFile;
  static inline std::string lastError;

  static LevelDataPtr Load(const std::string& resource);
};
