/*
 * Finds and reads text assets by relative name: the name is checked, then tried in both folders,
 * and the first regular file found is read.
 */
#include "engine/resources/TextResources.h"

#include <system_error>

#include "engine/storage/FileAccess.h"

namespace eng {

namespace fs = std::filesystem;

bool TextResources::IsSafePath(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Whole components are compared, so "a..b" passes while "a/../b" is refused.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<fs::path> TextResources::Resolve(const std::string& path) const {
  if (!IsSafePath(path)) return std::nullopt;
  static const char* const kExtensions[] = {".json", ".txt", ".csv", ""};
  // Folders form the outer loop, so an overlay .csv wins over a root .json of the same name.
  for (const fs::path* dir : {&overlay_, &root_}) {
    if (dir->empty()) continue;
    for (const char* ext : kExtensions) {
      fs::path candidate = *dir / (path + ext);
      // With an error_code a failed lookup just counts as no file instead of throwing.
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> TextResources::Load(const std::string& path, std::string* error) const {
  auto file = Resolve(path);
  if (!file) {
    if (error) *error = path + ": no such resource";
    return std::nullopt;
  }
  std::string why;
  auto text = FileAccess::ReadFile(file->string(), why);
  if (!text && error) *error = why;
  return text;
}

}  // namespace eng
