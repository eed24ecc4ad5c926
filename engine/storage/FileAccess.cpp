/*
 * Reads files and checks paths, answering a refusal with false or nullopt and one line in error.
 * Each entry point first passes ValidPath, so the system calls see the path whole. ReadFile works
 * on one open descriptor from the check to the last byte, while the other checks ask by name, so
 * their answer holds only for the moment of the call. error is written only on failure, so callers
 * must look at the return value first.
 */
#include "engine/storage/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string Fault(const std::string& path, const char* what) { return path + ": " + what; }
std::string Fault(const std::string& path, int err) { return path + ": " + std::strerror(err); }

bool ValidPath(const std::string& path, std::string& error) {
  if (path.empty()) {
    error = "an empty path names no file";
    return false;
  }
  // c_str() ends at the first NUL for the system, which would then open a shorter path than the
  // one given.
  if (path.find('\0') != std::string::npos) {
    error = "a path with a NUL byte names no file";
    return false;
  }
  return true;
}

// Closes the descriptor on each way out of ReadFile; the -1 of a failed open is left alone.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> FileAccess::ReadFile(const std::string& path, std::string& error, std::size_t maxBytes) {
  if (!ValidPath(path, error)) return std::nullopt;
  // Non-blocking: opening a pipe without a writer must not wait for one. The kind is then asked of the
  // open file itself, so it cannot be swapped between the check and the read.
  Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) {
    error = Fault(path, errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) {
    error = Fault(path, errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = Fault(path, S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file");
    return std::nullopt;
  }
  // A file of exactly maxBytes still passes. Testing before the resize keeps an oversized file
  // from being allocated.
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = Fault(path, ("larger than " + std::to_string(maxBytes) + " bytes").c_str());
    return std::nullopt;
  }
  std::string text;
  text.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // One byte past the size seen: a file growing while it is read is still held to the cap.
  char extra = 0;
  for (;;) {
    // Once the buffer is full, one more byte is asked for. With a 10-byte file got reaches 10, the
    // next read goes to extra, and a result of 0 means the end; a byte arriving there means the
    // file grew, and the read fails.
    char* into = got < text.size() ? text.data() + got : &extra;
    const std::size_t want = got < text.size() ? text.size() - got : 1;
    const ssize_t n = ::read(f.fd, into, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Fault(path, errno);
      return std::nullopt;
    }
    if (n == 0) break;
    if (into == &extra) {
      error = Fault(path, "changed while it was read");
      return std::nullopt;
    }
    got += static_cast<std::size_t>(n);
  }
  // A file that shrank meanwhile ends early, so the unfilled tail is cut off.
  text.resize(got);
  return text;
}

bool FileAccess::CheckFolder(const std::string& path, std::string& error) {
  if (!ValidPath(path, error)) return false;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // A status that could not be determined counts as not existing too, so a folder below an
  // unreadable parent also gets this message.
  if (!fs::exists(st)) {
    error = Fault(path, "no such folder");
    return false;
  }
  if (!fs::is_directory(st)) {
    error = Fault(path, "not a folder");
    return false;
  }
  return true;
}

bool FileAccess::PrepareFolder(const std::string& path, std::string& error) {
  if (!ValidPath(path, error)) return false;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (fs::exists(st) && !fs::is_directory(st)) {
    error = Fault(path, "not a folder");
    return false;
  }
  if (!fs::exists(st)) {
    fs::create_directories(path, ec);
    if (ec) {
      error = path + ": cannot create the folder: " + ec.message();
      return false;
    }
  }
  if (!CheckFolder(path, error)) return false;
  // Adding an entry to a folder takes both write and search permission.
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    error = Fault(path, "the folder is not writable");
    return false;
  }
  return true;
}

bool FileAccess::CheckWritableFile(const std::string& path, std::string& error) {
  if (!ValidPath(path, error)) return false;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (fs::exists(st)) {
    if (!fs::is_regular_file(st)) {
      error = Fault(path, fs::is_directory(st) ? "a folder, not a file" : "not a regular file");
      return false;
    }
    if (::access(path.c_str(), W_OK) != 0) {
      error = Fault(path, "the file is not writable");
      return false;
    }
    return true;
  }
  const fs::path parent = fs::path(path).parent_path();
  // "save.json" has no parent part, so the working folder is the one to check.
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  const fs::file_status pst = fs::status(folder, ec);
  if (!fs::is_directory(pst)) {
    error = Fault(path, "its folder does not exist");
    return false;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = Fault(path, "its folder is not writable");
    return false;
  }
  return true;
}

}  // namespace eng
