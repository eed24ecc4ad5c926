/*
 * Runs one input through three groups of round-trip checks: entry text, ciphers, and list and date
 * codecs. Input that does not decode is fine and is skipped; what does decode must survive being
 * written and read again. Require throws on the first broken property, so later checks do not run
 * for that input.
 */
#pragma once
// The key-value store's decoding steps, each on any bytes: the entry text, Base64, DES-CBC, the int
// list and the date encodings. Whatever decodes encodes back to what decodes the same again.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/crypto/Base64.h"
#include "game/framework/crypto/DesCbc.h"
#include "game/framework/storage/PrefsFileStore.h"
#include "game/framework/storage/StorageCodec.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzzcheck {

inline void EntryText(const std::string& text) {
  PrefsFileStore::Table table;
  // The result is ignored because raw input may hold bad entries. Only the text built from the
  // table must parse with a result of 0.
  PrefsFileStore::ParseText(text, table);
  const std::string built = PrefsFileStore::BuildText(table);
  PrefsFileStore::Table again;
  Require(PrefsFileStore::ParseText(built, again) == 0, "written entries all read back", built.substr(0, 300));
  Require(again.size() == table.size(), "written entries read back one for one", built.substr(0, 300));
  // Equal sizes alone would miss a changed key or value, so the rebuilt text is compared too.
  Require(PrefsFileStore::BuildText(again) == built, "entries read back as themselves", built.substr(0, 300));
  Require(PrefsFileStore::Unescape(PrefsFileStore::Escape(text)) == text, "escaping is undone exactly");
}

inline void Cipher(const std::string& bytes) {
  const std::string key = "Vk7q0000";  // any 8 bytes; the game's own for device "0000"
  if (auto decoded = Base64::Decode(bytes)) {
    // Compares the decoded bytes, not the text, so an input spelled differently from Encode's
    // output still passes.
    auto redecoded = Base64::Decode(Base64::Encode(*decoded));
    Require(redecoded && *redecoded == *decoded, "Base64 reads back what it wrote");
  }
  // The same 8 bytes serve as key and initial vector. Decrypt must refuse any input that Encrypt
  // could not have written, or the comparison fails.
  if (auto plain = DesCbc::Decrypt(bytes, key, key)) {
    Require(DesCbc::Encrypt(*plain, key, key) == bytes, "DES-CBC encrypts back to the same blocks");
  }
  // Few inputs decrypt by chance, so this direction exercises the cipher on every input, the empty
  // one included.
  auto roundTrip = DesCbc::Decrypt(DesCbc::Encrypt(bytes, key, key), key, key);
  Require(roundTrip && *roundTrip == bytes, "DES-CBC decrypts what it encrypted");
}

inline void Codecs(const std::string& text) {
  if (auto list = StorageCodec::SplitIntList(text)) {
    // The lists are compared, since the input may spell the same numbers differently from
    // JoinIntList.
    auto again = StorageCodec::SplitIntList(StorageCodec::JoinIntList(*list));
    Require(again && *again == *list, "an int list reads back as itself", text.substr(0, 200));
  }
  if (auto time = StorageCodec::ParseDateTime(text)) {
    const std::string formatted = StorageCodec::FormatDateTime(*time);
    auto again = StorageCodec::ParseDateTime(formatted);
    // Has to come before the next check, which dereferences the result; Require throws when there
    // is none.
    Require(again.has_value(), "a written date reads back", text.substr(0, 60) + " -> " + formatted);
    Require(*again == *time, "a date reads back as the same time", text.substr(0, 60) + " -> " + formatted);
  }
}

inline void CheckStorageDecoder(std::string_view input) {
  const std::string text(input);
  EntryText(text);
  Cipher(text);
  Codecs(text);
}

}  // namespace fuzzcheck
