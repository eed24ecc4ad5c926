#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file reads and crash-safe writes for saved data.
class AtomicFile {
 public:
  // No save file comes near this; anything larger is not one of ours.
  static constexpr std::size_t kMaxReadBytes = 4u << 20;

  enum class ReadStatus { Read, Missing, Refused };
  struct Contents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;    // the whole file when Read
    std::string problem;  // why it was refused
  };
  // Tells whether bytes are a sound copy of the file (used before a file becomes the backup).
  using Check = std::function<bool(std::string_view bytes)>;

  // Writes bytes to a temporary file next to `path`, syncs it, renames it over `path` and syncs the
  // folder, so a crash leaves either the old or the new file, never a torn one. False on any failure
  // (reported to SaveFailures); the old file is then untouched.
  static bool Write(const std::string& path, std::string_view bytes);
  // Write that keeps the file it replaces as BackupPathOf(path), so a file damaged later (a bad disk, a
  // hand edit) still has the save before it. When `isGood` is given and the file on disk fails it, that
  // file is moved aside instead and the backup stays as it was. The first save also seeds the backup.
  // A crash between the two renames leaves only the backup.
  static bool WriteKeepingBackup(const std::string& path, std::string_view bytes, const Check& isGood = nullptr);
  static std::string BackupPathOf(const std::string& path) { return path + ".bak"; }
  // Reads a regular file of at most maxBytes (links are followed). Pipes, devices, folders and larger
  // files are refused without reading them, so a replaced save file can neither hang nor flood a load.
  static Contents Load(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
  // The whole file, or nullopt when Load did not read it.
  static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
  // Whether anything is at the path (a dangling link too).
  static bool Exists(const std::string& path);
  // Removes the file and syncs its folder; true when it is gone (also when it never existed).
  static bool Remove(const std::string& path);
  // Renames a file that could not be read to "<name>.corrupt-N" (first free N from 1) so the data is kept
  // for inspection and never overwritten; warns on stderr. Returns the new path, or "" on failure.
  static std::string MoveAside(const std::string& path, const std::string& reason = "");
  // Removes the temporary files ("<name>.tmp-XXXXXX") that saves cut short left in `folder`. A save in
  // progress holds a lock on its temporary file, so only abandoned ones go. Returns how many went.
  static int RemoveStaleTemporaries(const std::string& folder);
};

}  // namespace eng
