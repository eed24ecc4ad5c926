#include "engine/resources/TextResources.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

bool TextResources::IsSafePath(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<fs::path> TextResources::Resolve(const std::string& path) const {
  if (!IsSafePath(path)) return std::nullopt;
  static const char* const kExtensions[] = {".json", ".txt", ".csv", ""};
  for (const fs::path* dir : {&overlay_, &root_}) {
    if (dir->empty()) continue;
    for (const char* ext : kExtensions) {
      fs::path candidate = *dir / (path + ext);
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> TextResources::Load(const std::string& path) const {
  auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

}  // namespace eng
