#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/board/level/LevelData.h"

// Outcome of loading a level: the level, or the message naming the level and its fault.
struct LevelLoadResult {
  std::optional<LevelData> level;
  std::string error;
  explicit operator bool() const { return level.has_value(); }
};

// The loader boundary: level faults end here as a result, never as a crash or an empty level.
class LevelLoader {
 public:
  // Level text resources live under the asset folder as "<name>.json".
  static std::string AssetsRoot();
  static void SetAssetsRoot(std::string root);

  static LevelLoadResult LoadText(const std::string& text, const std::string& source);
  // resourceName as "Levels/12"; a missing file is refused like a broken one.
  static LevelLoadResult LoadResource(const std::string& resourceName);
  // For the main mode and guide levels: also sets the level type, builds the goals and repairs the
  // zombies. A level without a single goal brick would be won before the first shot: refused.
  static LevelLoadResult LoadForPlay(const std::string& resourceName, LevelType levelType);
  static LevelLoadResult PrepareForPlay(LevelLoadResult loaded, const std::string& source, LevelType levelType);

  static std::string MainLevelName(int level) { return "Levels/" + std::to_string(level); }
  // Bonus levels are numbered by tens of the selected level, at most 45.
  static int BonusLevelNumber(int selectedLevel);
  static std::string BonusLevelName(int selectedLevel) {
    return "BonusLevels/" + std::to_string(BonusLevelNumber(selectedLevel));
  }
  // Above 5 a random one of 1-5: `randomRange(min, maxInclusive)` is the game's random source.
  static int ChallengeLevelNumber(int level, const std::function<int(int, int)>& randomRange);
  static std::string ChallengeLevelName(int n) { return "ChallengeLevels/" + std::to_string(n); }
  static std::string GuideLevelName(const std::string& key) { return "GuideLevels/" + key; }
};
