#include "game/flow/LevelSource.h"

#include "engine/storage/FileAccess.h"
#include "game/board/bricks/BrickCatalogue.h"
#include "game/board/level/LevelError.h"
#include "game/board/level/LevelLoader.h"
#include "game/framework/GameResources.h"

LevelDataPtr LevelSource::Load(const std::string& resource) {
  LevelLoadResult result;
  if (!overrideFile.empty() && resource.rfind("Levels/", 0) == 0) {
    std::string error;
    const auto text = eng::FileAccess::ReadFile(overrideFile, error);
    if (!text) {
      lastError = error;
      return nullptr;
    }
    result = LevelLoader::LoadText(*text, overrideFile);
  } else {
    std::string error;
    const auto text = GameResources::Text().Load(resource, &error);
    if (!text) {
      lastError = GameResources::Text().Exists(resource) ? error : resource + ": no such level";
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
  // A kind the game cannot build would leave a hole in the board and perhaps a goal nobody can reach.
  if (std::string fault = BrickCatalogue::FirstUnbuildable(*result.level); !fault.empty()) {
    lastError = LevelError::Line(overrideFile.empty() ? resource : overrideFile, fault);
    return nullptr;
  }
  return std::make_shared<LevelData>(std::move(*result.level));
}
