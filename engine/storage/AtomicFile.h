#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file reads and crash-safe writes for saved data.
class AtomicFile {
 public:
  // Writes bytes to a temporary file next to `path`, syncs it, renames it over `path` and syncs the
  // folder, so a crash leaves either the old or the new file, never a torn one. False (with a warning on
  // stderr) on any failure; the old file is then untouched.
  static bool Write(const std::string& path, std::string_view bytes);
  // Write that keeps the file it replaces as BackupPathOf(path), so a file damaged later (a bad disk, a
  // hand edit) still has the save before it. A crash between the two renames leaves only the backup.
  static bool WriteKeepingBackup(const std::string& path, std::string_view bytes);
  static std::string BackupPathOf(const std::string& path) { return path + ".bak"; }
  // The whole file, or nullopt when it does not exist or cannot be read.
  static std::optional<std::string> Read(const std::string& path);
  static bool Exists(const std::string& path);
  // Removes the file and syncs its folder; true when it is gone (also when it never existed).
  static bool Remove(const std::string& path);
  // Renames a file that could not be read to "<name>.corrupt-N" (first free N from 1) so the data is kept
  // for inspection and never overwritten; warns on stderr. Returns the new path, or "" on failure.
  static std::string MoveAside(const std::string& path, const std::string& reason = "");
};

}  // namespace eng
