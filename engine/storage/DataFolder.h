#pragma once
#include <string>

namespace eng {

// The per-user folder every saved file lives in. Chosen once: `--data-dir DIR` on the command line (Set) wins,
// then the BRICKBALL_DATA_DIR environment variable, then SDL's preference path for "brickball". Tests set
// it explicitly so they never touch a real profile.
class DataFolder {
 public:
  static constexpr const char* kEnvVar = "BRICKBALL_DATA_DIR";

  // Uses `dir` from now on (created when missing). An empty dir returns to the automatic choice. A folder
  // taken into use loses the temporary files that interrupted saves left in it.
  static void Set(const std::string& dir);
  // The folder, without a trailing separator; resolved and created on first use.
  static const std::string& Get();
  // Get() joined with a file name.
  static std::string PathOf(const std::string& fileName);

 private:
  static std::string Resolve();
  static inline std::string folder_;
};

}  // namespace eng
