#pragma once
// The key-value store's files as the game finds them at start-up: plain, encrypted, or damaged. The
// store loads whatever it can (setting the rest aside), and what it saves loads again unchanged.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/crypto/Base64.h"
#include "game/framework/crypto/DesCbc.h"
#include "game/framework/storage/PrefsFileStore.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzzcheck {

// The key the game builds for a device id starting "0000".
inline const std::string kStorageKey = "Vk7q0000";

inline void CheckStorageFile(std::string_view input) {
  static ScratchFolder folder;
  if (input.empty()) return;
  folder.Empty();
  // First byte: which file the game finds, and whether the store saves encrypted.
  const uint8_t mode = static_cast<uint8_t>(input[0]);
  const std::string body(input.substr(1));
  PrefsFileStore probe(folder.path(), kStorageKey);  // for the file names only
  switch (mode % 4) {
    case 0: WriteBytes(probe.plainPath(), body); break;
    case 1: WriteBytes(probe.encryptedPath(), Base64::Encode(DesCbc::Encrypt(body, kStorageKey, kStorageKey))); break;
    case 2: WriteBytes(probe.encryptedPath(), body); break;
    default:
      WriteBytes(probe.plainPath(), body);
      WriteBytes(probe.encryptedPath(), Base64::Encode(DesCbc::Encrypt(body, kStorageKey, kStorageKey)));
      break;
  }

  PrefsFileStore::Table loaded;
  {
    PrefsFileStore store(folder.path(), kStorageKey);
    store.SetEncryptionEnabled(mode & 4);
    store.Set("fuzz_probe", int32_t(7));
    Require(store.Flush(), "the store saves after loading any file");
    loaded = store.table();
  }
  PrefsFileStore reread(folder.path(), kStorageKey);
  const std::string before = PrefsFileStore::BuildText(loaded), after = PrefsFileStore::BuildText(reread.table());
  Require(after == before, "what the store saved loads again unchanged",
          "saved " + before.substr(0, 200) + " | loaded " + after.substr(0, 200));
}

}  // namespace fuzzcheck
