#pragma once
#include <string>

#include "game/flow/GameModeTypes.h"

// The selected and the highest unlocked level, and the level being played.
class LevelManager {
 public:
  static constexpr int MAX_LEVEL_COUNT = 450;
  static constexpr int MAX_BOUNDS_LEVEL_COUNT = 45;
  static constexpr const char* kMaxLevelKey = "current_max_level";

  static inline int currentMaxLevel = 1;
  static inline int currentSelectLevel = 1;
  static inline LevelDataPtr currentLevelData;
  // Why the last level could not be loaded; empty when it loaded.
  static inline std::string levelLoadError;

  // The highest unlocked level from the preferences (1 when absent, 450 in test mode), selected; a stored
  // level without a level file reads as the highest level below it that has one.
  static void Init();
  static void SetSelectLevel(int level);
  // The runner's level, or a refused/absent level replaced by an empty one.
  static LevelDataPtr LoadLevelData();
  // A brick guide's demonstration level "GuideLevels/<key>" with its goals; null when there is none
  // or it is refused. The level being played stays as it is.
  static LevelDataPtr LoadGuideLevel(const std::string& guideKey);
  static bool IsFirstPass(int level) { return level >= currentMaxLevel; }
  // A won level moves the selection on (never beyond the last level) and unlocks it; a newly unlocked
  // level is saved at once.
  static void OnGameWin();
};
