#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/board/level/BrickType.h"
#include "game/board/level/ZombieActionType.h"
#include "game/meta/guide/GuideInfo.h"

// The brick guides' tables: which level, zombie behaviour or brick kind brings which guide, and each
// guide's text and demonstration aim.
class GuideConfig {
 public:
  static constexpr int swapBallsGuideLevel = 32;

  // Level number → guide key, asked first.
  static const std::vector<std::pair<int, std::string>>& SpecifyGuide();
  // Zombie behaviour → guide key, asked in this order after the level table.
  static const std::vector<std::pair<std::string, ZombieActionType>>& ZombieGuide();
  // Brick kind → guide key, asked in this order last.
  static const std::vector<std::pair<BrickType, std::string>>& BrickGuideKey();
  // Every guide with its text, one per key.
  static const std::vector<GuideInfo>& GuideInfos();

  // The text of a key, or nothing for a key without one.
  static std::optional<std::string> GetGuideContext(const std::string& key);
  // The demonstration's aim for a key; straight up for a key without one.
  static float GetShootAngle(const std::string& key);
  // The preference that says the guide has been shown.
  static std::string GetBrickGuideSaveKey(const std::string& key) { return key + "_guide"; }
  // The key a brick kind brings, or "" when it brings none.
  static std::string GetBrickGuideKey(BrickType type);
};
