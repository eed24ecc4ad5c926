#include "game/flow/LevelSource.h"

#include <fstream>
#include <sstream>

#include "game/board/level/LevelLoader.h"
#include "game/framework/GameResources.h"

LevelDataPtr LevelSource::Load(const std::string& resource) {
  LevelLoadResult result;
  if (!overrideFile.empty() && resource.rfind("Levels/", 0) == 0) {
    std::ifstream in(overrideFile, std::ios::binary);
    if (!in) {
      lastError = overrideFile + ": cannot read the level file";
      return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    result = LevelLoader::LoadText(text.str(), overrideFile);
  } else {
    const auto text = GameResources::Text().Load(resource);
    if (!text) {
      lastError = resource + ": no such level";
      return nullptr;
    }
    result = LevelLoader::LoadText(*text, resource);
  }
  if (!result) {
    lastError = result.error;
    return nullptr;
  }
  if (result.level->bricks.empty()) {
    // An empty board would be cleared before the first shot.
    lastError = (overrideFile.empty() ? resource : overrideFile) + ": the level has no bricks";
    return nullptr;
  }
  return std::make_shared<LevelData>(std::move(*result.level));
}
