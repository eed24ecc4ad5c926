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
  // A folder whose "<N>.json" files stand in front of the shipped "Levels/<N>" (the level editor's);
  // "" for none.
  static inline std::string levelFolder;

  static LevelDataPtr Load(const std::string& resource);
  // Whether a level exists for the resource: in the level folder or among the shipped ones.
  static bool Exists(const std::string& resource);
  // The level folder's file for a "Levels/<N>" resource when there is an entry of that name (of any
  // kind: a file that is not a regular one is refused when read, not passed over); "" otherwise.
  static std::string FolderFile(const std::string& resource);
};
