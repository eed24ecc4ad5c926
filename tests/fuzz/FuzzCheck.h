#pragma once
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <signal.h>
#include <unistd.h>

// What the input checks share. A check throws Broken when a property fails; under libFuzzer that
// aborts (so the input is kept), under GoogleTest it fails the case that replays a saved input.
namespace fuzzcheck {

struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const char* what, const std::string& detail = {}) {
  throw Broken(std::string(what) + (detail.empty() ? "" : ": ") + detail);
}

inline void Require(bool ok, const char* what, const std::string& detail = {}) {
  if (!ok) Fail(what, detail);
}

// A refusal is one short line: it goes to a terminal or a log as it is.
inline void RequireShortLine(const std::string& message, const char* what) {
  Require(!message.empty(), what, "empty message");
  Require(message.size() <= 400, what, "message of " + std::to_string(message.size()) + " bytes");
  for (unsigned char c : message)
    if (c < 0x20 || c == 0x7f) Fail(what, "control character " + std::to_string(c) + " in: " + message.substr(0, 200));
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) Fail("cannot write the scratch file", path);
}

// A private scratch folder for one harness process, emptied before every input. It is named after the
// process: a harness that aborts on a finding cannot remove it, so the next one removes the folders of
// processes that are gone.
class ScratchFolder {
 public:
  ScratchFolder() {
    // Saves sync every file: in memory that costs nothing, on a disk it would be most of the run.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(kPrefix, 0) != 0) continue;
      const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
      if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ec);
    }
    path_ = (base / (kPrefix + std::to_string(getpid()))).string();
    std::filesystem::remove_all(path_, ec);
    if (!std::filesystem::create_directory(path_, ec)) Fail("cannot create a scratch folder", path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  void Empty() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(entry.path(), ec);
  }

 private:
  inline static const std::string kPrefix = "brickball-fuzz-";
  std::string path_;
};

// libFuzzer's entry. A broken property aborts here; any other exception is left uncaught, so the
// report shows where the game threw it.
template <class Check>
int Run(Check check, const uint8_t* data, size_t size) {
  try {
    check(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const Broken& e) {
    std::fprintf(stderr, "==fuzz== finding: %s\n", e.what());
    std::abort();
  }
  return 0;
}

}  // namespace fuzzcheck
