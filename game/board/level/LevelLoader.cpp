#include "game/board/level/LevelLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/board/level/LevelDataUtils.h"
#include "game/board/level/LevelError.h"
#include "game/board/level/LevelJson.h"

namespace {
std::string& Root() {
#ifdef BRICKBALL_SOURCE_ASSETS
  static std::string root = BRICKBALL_SOURCE_ASSETS;
#else
  static std::string root = "assets";
#endif
  return root;
}
}  // namespace

std::string LevelLoader::AssetsRoot() { return Root(); }
void LevelLoader::SetAssetsRoot(std::string root) { Root() = std::move(root); }

LevelLoadResult LevelLoader::LoadText(const std::string& text, const std::string& source) {
  try {
    return {LevelJson::Parse(text, source), {}};
  } catch (const LevelError& e) {
    return {std::nullopt, e.what()};
  }
}

LevelLoadResult LevelLoader::LoadResource(const std::string& resourceName) {
  const std::string path = Root() + "/" + resourceName + ".json";
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, resourceName + ": level not found (" + path + ")"};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return {std::nullopt, resourceName + ": level could not be read (" + path + ")"};
  return LoadText(text.str(), resourceName);
}

LevelLoadResult LevelLoader::LoadForPlay(const std::string& resourceName, LevelType levelType) {
  return PrepareForPlay(LoadResource(resourceName), resourceName, levelType);
}

LevelLoadResult LevelLoader::PrepareForPlay(LevelLoadResult r, const std::string& source, LevelType levelType) {
  if (!r) return r;
  LevelDataUtils::PrepareForPlay(*r.level, levelType);
  if (r.level->levelGoals.empty()) return {std::nullopt, source + ": the level has no zombies to defeat"};
  return r;
}

int LevelLoader::BonusLevelNumber(int selectedLevel) { return std::min(45, selectedLevel / 10); }

int LevelLoader::ChallengeLevelNumber(int level, const std::function<int(int, int)>& randomRange) {
  if (level <= 5) return level;
  return randomRange(1, 5);
}
