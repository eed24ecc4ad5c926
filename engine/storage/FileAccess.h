#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// The one way the game reads a file named by the player (a command-line argument, an assets folder) or
// by its own data folder: only regular files, never more than a cap, never blocking on a pipe or a
// device. Folders given on the command line are checked here too. Errors are one short line naming
// the path.
class FileAccess {
 public:
  // Larger than any level, table or save the game writes, by far.
  static constexpr std::size_t kMaxTextBytes = 4u << 20;

  // The whole file. Refused (nullopt, error set): an empty path, one that is not a regular file (a
  // folder, a pipe, a device), one larger than maxBytes, or one that cannot be opened or read.
  static std::optional<std::string> ReadFile(const std::string& path, std::string& error,
                                             std::size_t maxBytes = kMaxTextBytes);
  // An existing folder (a link to one counts); an error naming the path otherwise.
  static bool CheckFolder(const std::string& path, std::string& error);
  // A folder to keep files in: created when missing, then checked like CheckFolder, and writable.
  static bool PrepareFolder(const std::string& path, std::string& error);
  // A file the program will write later: its folder exists and is writable, and the path is not a
  // folder or anything but a regular file. Nothing is created.
  static bool CheckWritableFile(const std::string& path, std::string& error);
};

}  // namespace eng
