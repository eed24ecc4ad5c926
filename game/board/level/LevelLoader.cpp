/*
 * Turns a level name or level text into a checked LevelLoadResult. LoadForPlay passes
 * LoadResource's result to PrepareForPlay; LoadResource reads the file and hands its text to
 * LoadText, where a LevelError becomes a message. The asset root is one shared string, so
 * SetAssetsRoot affects the loads that follow it.
 */
#include "game/board/level/LevelLoader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/storage/FileAccess.h"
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
  // The error_code overload reports file system errors as false instead of throwing, so they end
  // as "not found" here.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {std::nullopt, resourceName + ": level not found (" + path + ")"};
  std::string error;
  const auto text = eng::FileAccess::ReadFile(path, error);
  if (!text) return {std::nullopt, resourceName + ": level could not be read (" + error + ")"};
  return LoadText(*text, resourceName);
}

LevelLoadResult LevelLoader::LoadForPlay(const std::string& resourceName, LevelType levelType) {
  return PrepareForPlay(LoadResource(resourceName), resourceName, levelType);
}

LevelLoadResult LevelLoader::PrepareForPlay(LevelLoadResult r, const std::string& source, LevelType levelType) {
  if (!r) return r;
  LevelDataUtils::PrepareForPlay(*r.level, levelType);
  // Checked after preparation, since that step builds the goals.
  if (r.level->levelGoals.empty()) return {std::nullopt, source + ": the level has no zombies to defeat"};
  return r;
}

// Whole tens: 37 gives 3, 9 gives 0, and 500 gives 45 through the cap.
int LevelLoader::BonusLevelNumber(int selectedLevel) { return std::min(45, selectedLevel / 10); }

int LevelLoader::ChallengeLevelNumber(int level, const std::function<int(int, int)>& randomRange) {
  if (level <= 5) return level;
  return randomRange(1, 5);
}
