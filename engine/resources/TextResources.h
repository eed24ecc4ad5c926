#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Text resources addressed like "Levels/3" or "CSV/Props": the file is looked up with the extensions
// .json, .txt and .csv (then exactly as given), first in the overlay folder (set from the command line
// for modded or test data), then in the assets root.
class TextResources {
 public:
  TextResources() = default;
  explicit TextResources(std::filesystem::path root) : root_(std::move(root)) {}

  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }
  // An empty path switches the overlay off.
  void SetOverlay(std::filesystem::path overlay) { overlay_ = std::move(overlay); }
  const std::filesystem::path& overlay() const { return overlay_; }

  // The file that Load would read, if any. Paths that are absolute or climb out with ".." are refused.
  std::optional<std::filesystem::path> Resolve(const std::string& path) const;
  // The resource's text, read through FileAccess (regular files under its cap); error, when given, says
  // why there is none.
  std::optional<std::string> Load(const std::string& path, std::string* error = nullptr) const;
  bool Exists(const std::string& path) const { return Resolve(path).has_value(); }

  static bool IsSafePath(const std::string& path);

 private:
  std::filesystem::path root_;
  std::filesystem::path overlay_;
};

}  // namespace eng
