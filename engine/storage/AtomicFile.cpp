/*
 * Replaces files by writing a locked temporary beside the target, syncing it, renaming it into
 * place and syncing the folder. The backup variant first renames the current file to the backup
 * name, or aside if it fails the caller's check. Both writes report their outcome to SaveFailures.
 * Loading tells a missing file from a refused one, and the clean-up uses the same lock to tell
 * abandoned temporaries from those still being written.
 */
#include "engine/storage/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/storage/FileAccess.h"
#include "engine/storage/SaveFailures.h"

namespace eng {

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempRandomChars = 6;  // mkstemp's XXXXXX

std::string FolderOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent path, and an empty string cannot be opened as a folder.
  return dir.empty() ? "." : dir;
}

// Syncing a file does not make its directory entry durable, so a rename or removal needs this too.
// It is best effort: by now the change itself has been made, and errors are ignored.
void SyncFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next call starts at offset 4
    // with 6 left. An interrupted call is simply repeated.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A written and synced temporary file next to the target. It stays open and locked until the rename
// is done, which tells the start-up clean-up that it is not abandoned.
class Temp {
 public:
  Temp(const std::string& path, std::string_view bytes) : path_(path) {
    // Create leaves fd_ at -1 on every failure, so this stops at the first success or after three
    // tries, with error_ holding the latest reason.
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) Create(bytes);
  }
  ~Temp() {
    if (fd_ < 0) return;
    // After a successful rename the temporary name is gone and the file is the target, so only an
    // unrenamed one is deleted.
    if (!renamed_) ::unlink(name_.c_str());
    ::close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  bool RenameOver(const std::string& target) {
    if (::rename(name_.c_str(), target.c_str()) != 0) {
      error_ = std::strerror(errno);
      return false;
    }
    renamed_ = true;
    return true;
  }

 private:
  void Create(std::string_view bytes) {
    // Rebuilt for each attempt because mkstemp overwrites the X characters in place. Staying in
    // the target's folder keeps the later rename within one directory.
    name_ = path_ + std::string(kTempMark) + std::string(kTempRandomChars, 'X');
    int fd = ::mkstemp(name_.data());
    if (fd < 0) {
      error_ = std::strerror(errno);
      return;
    }
    // A clean-up that took the file between mkstemp and the lock has unlinked it: start again. Where
    // the file system has no locks the save goes on unlocked (and the clean-up leaves its files alone).
    struct stat st{};
    // This waits while a clean-up holds the file, so the link count is read after that clean-up
    // has finished with it.
    const bool locked = ::flock(fd, LOCK_EX) == 0;
    if (locked && (::fstat(fd, &st) != 0 || st.st_nlink == 0)) {
      error_ = "temporary file removed while saving";
      ::close(fd);
      return;
    }
    ::fchmod(fd, 0644);
    // The data must reach the disk before the rename does, or a crash could leave the target name
    // on an incomplete file.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
      error_ = std::strerror(errno);
      ::unlink(name_.c_str());
      ::close(fd);
      return;
    }
    // Set last, so ok() is true only for a file that is completely written and synced.
    fd_ = fd;
  }

  std::string path_;
  std::string name_;
  std::string error_;
  int fd_ = -1;
  bool renamed_ = false;
};

bool Failed(const std::string& path, const std::string& reason) {
  SaveFailures::Report(path, reason);
  return false;
}

bool Saved(const std::string& path) {
  SyncFolder(path);
  SaveFailures::Resolved(path);
  return true;
}

// Something must precede the mark: "a.tmp-AbC123" has 12 characters, so the mark is looked for at
// index 1, while ".tmp-AbC123" alone is too short.
bool IsTemporaryName(std::string_view name) {
  if (name.size() <= kTempMark.size() + kTempRandomChars) return false;
  const size_t mark = name.size() - kTempRandomChars - kTempMark.size();
  if (name.substr(mark, kTempMark.size()) != kTempMark) return false;
  for (char c : name.substr(name.size() - kTempRandomChars))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes) {
  Temp temp(path, bytes);
  if (!temp.ok()) return Failed(path, temp.error());
  // On this early return the destructor of temp deletes the temporary file.
  if (!temp.RenameOver(path)) return Failed(path, temp.error());
  return Saved(path);
}

// The new data is fully on disk before the existing file is touched, so a full disk, for example,
// fails the save while the current file and its backup are still in place.
bool AtomicFile::WriteKeepingBackup(const std::string& path, std::string_view bytes, const Check& isGood) {
  Temp temp(path, bytes);
  if (!temp.ok()) return Failed(path, temp.error());
  const std::string backup = BackupPathOf(path);
  // Decided before the renames below, since they change which of the two files exist. A backup
  // left without its main file is therefore not overwritten by the seed.
  const bool seedBackup = !Exists(path) && !Exists(backup);
  if (Exists(path)) {
    bool good = true;
    if (isGood) {
      Contents current = Load(path);
      good = current.status == ReadStatus::Read && isGood(current.bytes);
    }
    if (!good) {
      // An empty result means the damaged file is still at path, and going on would overwrite it.
      if (MoveAside(path, "damaged since it was loaded; not kept as the backup").empty())
        return Failed(path, "cannot move the damaged file aside");
    } else if (::rename(path.c_str(), backup.c_str()) != 0) {
      return Failed(path, std::strerror(errno));
    }
  }
  if (!temp.RenameOver(path)) {
    // The previous file may already have been renamed to the backup or aside, so that change is
    // synced although the save failed.
    SyncFolder(path);
    return Failed(path, temp.error());
  }
  // With no save before this one the backup starts as a copy, so even the first save survives damage.
  if (seedBackup) Write(backup, bytes);
  return Saved(path);
}

AtomicFile::Contents AtomicFile::Load(const std::string& path, std::size_t maxBytes) {
  Contents out;
  struct stat st{};
  // Only these two errors mean there is no file. Others, such as a denied permission, go on to
  // ReadFile so that they are not mistaken for a first run.
  if (::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return out;
  std::string error;
  auto bytes = FileAccess::ReadFile(path, error, maxBytes);
  if (!bytes) {
    out.status = ReadStatus::Refused;
    // The reason alone: whoever reports it names the file.
    const std::string prefix = path + ": ";
    // Searching backwards from position 0 is a starts-with test: "a.sav: too large" becomes "too
    // large" for path "a.sav", and other messages stay whole.
    out.problem = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
    return out;
  }
  out.status = ReadStatus::Read;
  out.bytes = std::move(*bytes);
  return out;
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::size_t maxBytes) {
  Contents c = Load(path, maxBytes);
  if (c.status != ReadStatus::Read) return std::nullopt;
  return std::move(c.bytes);
}

bool AtomicFile::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool AtomicFile::Remove(const std::string& path) {
  std::error_code ec;
  // A file that was not there gives false without an error, which still counts as success but
  // needs no sync.
  bool removed = std::filesystem::remove(path, ec);
  if (ec) {
    std::fprintf(stderr, "warning: cannot delete %s: %s\n", path.c_str(), ec.message().c_str());
    return false;
  }
  if (removed) SyncFolder(path);
  return true;
}

std::string AtomicFile::MoveAside(const std::string& path, const std::string& reason) {
  if (!Exists(path)) return "";
  for (int n = 1; n < 10000; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    // A rename would replace an existing file, so taken numbers are skipped: with 1 and 2 present
    // the file becomes ".corrupt-3".
    if (Exists(aside)) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      std::fprintf(stderr, "warning: cannot move unreadable %s aside: %s\n", path.c_str(), std::strerror(errno));
      return "";
    }
    SyncFolder(path);
    std::fprintf(stderr, "warning: %s could not be read%s%s; moved it to %s\n",
                 path.c_str(), reason.empty() ? "" : " (", reason.empty() ? "" : (reason + ")").c_str(),
                 aside.c_str());
    return aside;
  }
  return "";
}

int AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    // O_NONBLOCK keeps a pipe with a matching name from stalling the open, and O_NOFOLLOW refuses
    // symbolic links.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat st{};
    // A writer that is still alive holds the lock; a killed one released it with its process.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlink(path.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(dir);
  // FolderOf drops the last component, so "saves/." makes it sync "saves" itself rather than its
  // parent.
  if (removed > 0) SyncFolder(folder + "/.");
  return removed;
}

}  // namespace eng
