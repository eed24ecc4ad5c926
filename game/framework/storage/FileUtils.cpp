/*
 * Looks up text resources on disk under a root that falls back to BRICKBALL_SOURCE_ASSETS whenever
 * it is empty.
 */
#include "game/framework/storage/FileUtils.h"

#include <filesystem>
#include <system_error>

void FileUtils::SetResourceRoot(const std::string& root) { resourceRoot_ = root; }

const std::string& FileUtils::ResourceRoot() {
  if (resourceRoot_.empty()) resourceRoot_ = BRICKBALL_SOURCE_ASSETS;
  return resourceRoot_;
}

bool FileUtils::FileExists(const std::string& resourcePath) {
  // Refuses ".." anywhere in the name, even in "a..b", so a lookup cannot climb out of the root.
  if (resourcePath.empty() || resourcePath.find("..") != std::string::npos) return false;
  std::error_code ec;
  const std::string base = ResourceRoot() + "/" + resourcePath;
  for (const char* ext : {"", ".json", ".txt", ".csv"})
    if (std::filesystem::is_regular_file(base + ext, ec)) return true;
  return false;
}
