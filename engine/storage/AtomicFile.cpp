#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/storage/FileAccess.h"

namespace eng {

namespace {

std::string FolderOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  return dir.empty() ? "." : dir;
}

void SyncFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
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

// Writes and syncs a temporary file next to `path`; its name, or "" on failure (nothing left behind).
std::string WriteTemp(const std::string& path, std::string_view bytes) {
  std::string tmp = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    std::fprintf(stderr, "warning: cannot save %s: %s\n", path.c_str(), std::strerror(errno));
    return "";
  }
  ::fchmod(fd, 0644);
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    std::fprintf(stderr, "warning: cannot save %s: %s\n", path.c_str(), std::strerror(err));
    ::unlink(tmp.c_str());
    return "";
  }
  return tmp;
}

bool RenameOver(const std::string& from, const std::string& to, const std::string& saving) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  std::fprintf(stderr, "warning: cannot save %s: %s\n", saving.c_str(), std::strerror(errno));
  return false;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes) {
  std::string tmp = WriteTemp(path, bytes);
  if (tmp.empty()) return false;
  if (!RenameOver(tmp, path, path)) {
    ::unlink(tmp.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

bool AtomicFile::WriteKeepingBackup(const std::string& path, std::string_view bytes) {
  std::string tmp = WriteTemp(path, bytes);
  if (tmp.empty()) return false;
  if (Exists(path) && !RenameOver(path, BackupPathOf(path), path)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (!RenameOver(tmp, path, path)) {
    ::unlink(tmp.c_str());
    SyncFolder(path);
    return false;
  }
  SyncFolder(path);
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::string& path) {
  // A pipe or a huge file put in the data folder must neither hang nor exhaust the game.
  std::string error;
  return FileAccess::ReadFile(path, error);
}

bool AtomicFile::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool AtomicFile::Remove(const std::string& path) {
  std::error_code ec;
  bool removed = std::filesystem::remove(path, ec);
  if (ec) {
    std::fprintf(stderr, "warning: cannot delete %s: %s\n", path.c_str(), ec.message().c_str());
    return false;
  }
  if (removed) SyncFolder(path);
  return true;
}

std::string AtomicFile::MoveAside(const std::string& path, const std::string& reason) {
  for (int n = 1; n < 10000; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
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

}  // namespace eng
