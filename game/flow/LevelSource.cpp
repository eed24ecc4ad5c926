/*
 * Turns a level resource name into a parsed, checked level. Load tries its sources in order: the
 * override file for names under the level prefix, then a matching file in the level folder, then
 * the shipped text resources. The text goes through the level loader, and the result must have
 * bricks and only kinds the catalogue can build. A failure returns null and sets lastError, which
 * a later success does not clear, so it means something only after a null.
 */
#include "game/flow/LevelSource.h"

#include <filesystem>
#include <string>

#include "engine/storage/FileAccess.h"
#include "game/board/bricks/BrickCatalogue.h"
#include "game/board/level/LevelError.h"
#include "game/board/level/LevelLoader.h"
#include "game/framework/GameResources.h"

namespace {
constexpr const char* kLevels = "Levels/";
}  // namespace

// Searching backwards from position 0 can match only at the beginning, so rfind acts as a prefix
// test. "Levels/12" yields "12" and then 12.json in the folder; "Levels/1234567" has seven digits
// and yields an empty string.
std::string LevelSource::FolderFile(const std::string& resource) {
  if (levelFolder.empty() || resource.rfind(kLevels, 0) != 0) return "";
  const std::string number = resource.substr(std::char_traits<char>::length(kLevels));
  // Only plain level numbers: nothing the resource name could make climb out of the folder.
  if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) return "";
  const std::filesystem::path file = std::filesystem::path(levelFolder) / (number + ".json");
  std::error_code ec;
  // The link itself is examined, not its target, so a dangling link still counts as an entry.
  const auto status = std::filesystem::symlink_status(file, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return "";
  return file.string();
}

bool LevelSource::Exists(const std::string& resource) {
  return !FolderFile(resource).empty() || GameResources::Text().Exists(resource);
}

LevelDataPtr LevelSource::Load(const std::string& resource) {
  LevelLoadResult result;
  const std::string folderFile = overrideFile.empty() ? FolderFile(resource) : std::string();
  if (!overrideFile.empty() && resource.rfind(kLevels, 0) == 0) {
    std::string error;
    const auto text = eng::FileAccess::ReadFile(overrideFile, error);
    if (!text) {
      lastError = error;
      return nullptr;
    }
    result = LevelLoader::LoadText(*text, overrideFile);
  } else if (!folderFile.empty()) {
    std::string error;
    const auto text = eng::FileAccess::ReadFile(folderFile, error);
    if (!text) {
      lastError = error;
      return nullptr;
    }
    result = LevelLoader::LoadText(*text, folderFile);
  } else {
    std::string error;
    const auto text = GameResources::Text().Load(resource, &error);
    if (!text) {
      // Asking Exists separates a missing level from one that is there but failed to read.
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
    lastError = (!overrideFile.empty() ? overrideFile : !folderFile.empty() ? folderFile : resource) + ": the level has no bricks";
    return nullptr;
  }
  // A kind the game cannot build would leave a hole in the board and perhaps a goal nobody can reach.
  if (std::string fault = BrickCatalogue::FirstUnbuildable(*result.level); !fault.empty()) {
    lastError = LevelError::Line(!overrideFile.empty() ? overrideFile : !folderFile.empty() ? folderFile : resource, fault);
    return nullptr;
  }
  return std::make_shared<LevelData>(std::move(*result.level));
}
