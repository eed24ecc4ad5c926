#pragma once
// The preferences file (and its backup) as the game finds them at start-up, any bytes. The store
// loads what it can, saves, and what it saved loads back to the same file.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzzcheck {

inline std::string ReadBytes(const std::string& path) {
  auto text = eng::AtomicFile::Read(path);
  if (!text) Fail("a saved preferences file cannot be read", path);
  return *text;
}

inline void CheckPreferences(std::string_view input) {
  static ScratchFolder folder;
  if (input.empty()) return;
  folder.Empty();
  const std::string path = folder.path() + "/" + eng::Preferences::kFileName;
  const std::string backup = eng::AtomicFile::BackupPathOf(path);
  // First byte: the file, its backup, or both (the file damaged, the backup fine or not).
  const uint8_t mode = static_cast<uint8_t>(input[0]);
  const std::string body(input.substr(1));
  if (mode % 3 != 1) WriteBytes(path, body);
  if (mode % 3 != 0) WriteBytes(backup, mode % 3 == 2 ? "{\"kept\": {\"int\": 1}}" : body);

  std::string saved;
  {
    eng::Preferences prefs(path);
    prefs.SetString("fuzz_probe", "x");
    Require(prefs.Save(), "preferences save after loading any file");
    saved = ReadBytes(path);
  }
  {
    eng::Preferences again(path);
    again.SetString("fuzz_probe", "y");
    again.SetString("fuzz_probe", "x");
    Require(again.Save(), "preferences save again");
    const std::string resaved = ReadBytes(path);
    Require(resaved == saved, "saved preferences load back unchanged", saved.substr(0, 300));
  }
}

}  // namespace fuzzcheck
