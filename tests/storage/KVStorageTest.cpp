/*
 * Checks the key-value store from its typed front, KVStorage, down to the bytes that
 * PrefsFileStore leaves on disk. Values are set in an in-memory table, Flush writes the table as
 * one text, plain or encrypted, and Reload makes the next access start from the files again. Many
 * tests therefore follow the path set, flush, reload, compare; others plant a file by hand and
 * look at what is loaded, moved aside or recovered from the backup. The table keeps its order, so
 * file contents can be compared exactly.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <random>

#include "TempDataFolder.h"
#include "engine/storage/AtomicFile.h"
#include "game/framework/crypto/Base64.h"
#include "game/framework/crypto/DesCbc.h"
#include "game/framework/storage/KVStorage.h"
#include "game/framework/storage/StorageCodec.h"

namespace {

using Store = PrefsFileStore;

// Plants a file behind the store's back; the stream closes before the return, so a Reload sees all
// the bytes.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
std::string ReadFile(const std::string& path) { return eng::AtomicFile::Read(path).value_or("<missing>"); }

// Hand-made from the format rules: entries joined by " ; ", fields by " : ", ';' and ':' and '\'
// escaped; the key is "Vk7q" + the first four characters of the device id "1a2b3c".
const std::string kKnownText =
    "vibrate_switch : True : System.Boolean ; Endless_Best : 42 : System.Int32 ; na\\;me : a\\:b\\\\c : System.String";
// Holds kKnownText after DES-CBC and Base64. The key also serves as the initial vector, so equal
// text gives equal bytes and the file can be compared whole.
const std::string kKnownEncrypted =
    "DNH7N5Wg5HzbvHI8PkEOM9Dd0zJqC2sVpaPVZVlQZEhGnQmCHIIs3iYyfv3ekTyzxI3sogkCASo7MSY7rzTrFGEXHIFb6dr7geoFu/sDgV5CrE"
    "ufyDEwfh7Nh4ORT2xn8rgjYjpmTmYQNz9bYYkHsw==";

class KVStorageTest : public TempDataFolder {
 protected:
  std::string plain() const { return Path(Store::kPlainFileName); }
  std::string encrypted() const { return Path(Store::kEncryptedFileName); }
  // Undoes Base64 and DES-CBC directly, without the store, so that a mistake shared by its reader
  // and writer still shows. The marker texts tell which step failed.
  std::string DecryptedFile() const {
    auto cipher = Base64::Decode(ReadFile(encrypted()));
    if (!cipher) return "<not base64>";
    return DesCbc::Decrypt(*cipher, "Vk7q1a2b", "Vk7q1a2b").value_or("<not decryptable>");
  }
};

TEST_F(KVStorageTest, CipherKeyIsPrefixAndFourDeviceCharacters) {
  EXPECT_EQ(Store::DefaultCipherKey(), "Vk7q1a2b");
  // A short id is filled up with zeros: "x" gives "x000" behind the four-character prefix. Each
  // change shows in the next call, so the key is not cached.
  setenv(Store::kDeviceIdEnvVar, "x", 1);
  EXPECT_EQ(Store::DefaultCipherKey(), "Vk7qx000");
  setenv(Store::kKeyPrefixEnvVar, "ABCD", 1);
  EXPECT_EQ(Store::DefaultCipherKey(), "ABCDx000");
  setenv(Store::kKeyPrefixEnvVar, "too long", 1);  // ignored with a warning
  EXPECT_EQ(Store::DefaultCipherKey(), "Vk7qx000");
  unsetenv(Store::kKeyPrefixEnvVar);
}

TEST_F(KVStorageTest, EscapingFollowsTheFileRules) {
  // The backslash is escaped too, or an escaped separator could not be told from a backslash
  // followed by one: the two characters \; become the four \\\;.
  struct Case {
    std::string raw, escaped;
  } cases[] = {{"plain", "plain"},   {"a;b", "a\\;b"},        {"a:b", "a\\:b"},
               {"a\\b", "a\\\\b"},   {"\\;", "\\\\\\;"},      {" ; : ", " \\; \\: "},
               {"\\:\\", "\\\\\\:\\\\"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Store::Escape(c.raw), c.escaped) << c.raw;
    EXPECT_EQ(Store::Unescape(c.escaped), c.raw) << c.escaped;
  }
}

TEST_F(KVStorageTest, KnownFilesLoadPlainAndEncrypted) {
  for (bool enc : {false, true}) {
    SCOPED_TRACE(enc ? "encrypted" : "plain");
    // Both files go, so each pass loads only the one it writes.
    std::filesystem::remove(plain());
    std::filesystem::remove(encrypted());
    // The line break added to the plain text must be dropped on loading, or it would end up in the
    // last type name.
    WriteFile(enc ? encrypted() : plain(), enc ? kKnownEncrypted : kKnownText + "\r\n");
    Reload();
    EXPECT_TRUE(KVStorage::GetBool("vibrate_switch", false));
    EXPECT_EQ(KVStorage::GetInt("Endless_Best"), 42);
    EXPECT_EQ(KVStorage::GetString("na;me", ""), "a:b\\c");
    EXPECT_EQ(Store::Instance().wasReadEncrypted(), enc);
    EXPECT_EQ(Store::BuildText(Store::Instance().table()), kKnownText);
  }
}

TEST_F(KVStorageTest, FlushWritesTheKnownEncryptedFile) {
  // Set in the order of kKnownText, since entries are written in the order they were first set.
  KVStorage::SetBool("vibrate_switch", true);
  KVStorage::SetInt("Endless_Best", 42);
  KVStorage::SetString("na;me", "a:b\\c");
  ASSERT_TRUE(KVStorage::Flush());
  EXPECT_EQ(ReadFile(encrypted()), kKnownEncrypted);
}

TEST_F(KVStorageTest, EveryTypeAndTrickyTextSurviveFlushAndReload) {
  std::vector<std::string> tricky = {"", " ", " ; ", " : ", "\\", "\\\\;", "a \\: b", ";;::", "trail\\",
                                     "x : y ; z", "ünïcödé ✓", "line\nbreak", "\\;\\:\\\\"};
  std::mt19937 rng(7);
  const char alphabet[] = " ;:\\ab";
  for (int i = 0; i < 40; ++i) {
    std::string s;
    // Lengths run from 0 to 8; index 0 to 5 leaves out the zero that ends the array.
    for (int n = rng() % 9; n > 0; --n) s += alphabet[rng() % 6];
    tricky.push_back(s);
  }
  for (bool enc : {false, true}) {
    SCOPED_TRACE(enc ? "encrypted" : "plain");
    Reload();
    Store& store = Store::Instance();
    store.DeleteAll();
    store.SetEncryptionEnabled(enc);
    for (size_t i = 0; i < tricky.size(); ++i) store.Set("k" + tricky[i] + std::to_string(i), tricky[i]);
    // The smallest int32 is written as a difference because 2147483648 alone does not fit an int.
    store.Set("i32", int32_t(-2147483647 - 1));
    // 2^53 + 1 has no exact double, so a detour through floating point would change it.
    store.Set("i64", int64_t(9007199254740993LL));
    store.Set("b", false);
    store.Set("f", 0.1f);
    store.Set("fbig", 3.4e38f);
    ASSERT_TRUE(store.Flush());
    const Store::Table before = store.table();
    Reload();
    EXPECT_EQ(Store::Instance().table(), before);
    EXPECT_EQ(Store::Instance().wasReadEncrypted(), enc);
  }
}

TEST_F(KVStorageTest, ReadWithDefaultStoresTheDefault) {
  // This read stores true, which is why the file below holds x although nothing was set.
  EXPECT_TRUE(KVStorage::GetBool("x", true));
  EXPECT_EQ(KVStorage::GetInt("Challenge_Best", 7), 7);
  EXPECT_EQ(KVStorage::GetInt("never"), 0);  // the plain read stores nothing
  ASSERT_TRUE(KVStorage::Flush());
  EXPECT_EQ(DecryptedFile(), "x : True : System.Boolean ; Challenge_Best : 7 : System.Int32");
  // The stored value wins over a later, different default.
  EXPECT_TRUE(KVStorage::GetBool("x", false));
}

TEST_F(KVStorageTest, WrongTypeGivesDefaultAndKeepsTheValue) {
  KVStorage::SetString("s", "text");
  // Unlike a missing key, a key of another type does not take on the default: the text is still
  // there afterwards.
  EXPECT_EQ(KVStorage::GetInt("s", 3), 3);
  EXPECT_EQ(KVStorage::GetInt("s"), 0);
  EXPECT_EQ(KVStorage::GetString("s", ""), "text");
}

TEST_F(KVStorageTest, DeleteAllThenFlushDoesNotBringOldValuesBack) {
  KVStorage::SetInt("Endless_Best", 99);
  ASSERT_TRUE(KVStorage::Flush());
  KVStorage::DeleteAll();
  EXPECT_FALSE(KVStorage::HasKey("Endless_Best"));
  EXPECT_FALSE(std::filesystem::exists(encrypted()));
  KVStorage::Flush();
  Reload();
  EXPECT_FALSE(KVStorage::HasKey("Endless_Best"));
}

TEST_F(KVStorageTest, OnlyOneFileAfterAFlush) {
  WriteFile(plain(), "old : 1 : System.Int32");
  Reload();
  EXPECT_EQ(KVStorage::GetInt("old"), 1);  // a plain file is still read…
  KVStorage::SetInt("new", 2);
  ASSERT_TRUE(KVStorage::Flush());  // …and replaced by the encrypted one
  EXPECT_TRUE(std::filesystem::exists(encrypted()));
  EXPECT_FALSE(std::filesystem::exists(plain()));
  EXPECT_EQ(DecryptedFile(), "old : 1 : System.Int32 ; new : 2 : System.Int32");

  Reload();  // without encryption the plain file is written and the encrypted one goes
  // Calls the store directly: after a reload it writes plain text, whereas the flush through
  // KVStorage wrote the encrypted file above.
  Store::Instance().Set("p", true);
  ASSERT_TRUE(Store::Instance().Flush());
  EXPECT_TRUE(std::filesystem::exists(plain()));
  EXPECT_FALSE(std::filesystem::exists(encrypted()));
}

TEST_F(KVStorageTest, NothingWrittenWithoutAWrite) {
  // Neither read stores anything, so the flush succeeds with nothing to write and creates no file.
  KVStorage::HasKey("a");
  KVStorage::GetInt("a");
  ASSERT_TRUE(KVStorage::Flush());
  EXPECT_TRUE(Files().empty());
}

// Without a backup to recover from (see DamagedFileComesBackFromTheBackup) the store starts empty.
TEST_F(KVStorageTest, UnreadableEncryptedFileIsMovedAsideAndDefaultsLoad) {
  KVStorage::SetInt("Endless_Best", 5);
  ASSERT_TRUE(KVStorage::Flush());
  const std::string good = ReadFile(encrypted());
  // Base64 text comes in groups of four. Cutting five characters breaks a group; cutting four
  // removes one to three cipher bytes, so the rest is no multiple of 8.
  const std::string damaged[] = {
      good.substr(0, good.size() - 5),                    // torn write
      good.substr(0, good.size() - 4),                    // whole Base64 groups, torn cipher block
      "this is not base64 at all",                        // garbage
      Base64::Encode(DesCbc::Encrypt("Endless_Best : 5 : System.Int32", "otherkey", "otherkey")),  // other key
      Base64::Encode(DesCbc::Encrypt("\xff\xfe junk", "Vk7q1a2b", "Vk7q1a2b")),  // decrypts to non-UTF-8
  };
  int n = 0;
  for (const std::string& bad : damaged) {
    SCOPED_TRACE(n);
    WriteFile(encrypted(), bad);
    // With a backup left, the value 5 could come back from it.
    std::filesystem::remove(encrypted() + ".bak");
    Reload();
    EXPECT_EQ(KVStorage::GetInt("Endless_Best", 0), 0);
    EXPECT_FALSE(std::filesystem::exists(encrypted()));
    // Earlier copies stay, so the first pass leaves .corrupt-1 and the fifth .corrupt-5, each with
    // the damaged bytes unchanged.
    EXPECT_EQ(ReadFile(Path(std::string(Store::kEncryptedFileName) + ".corrupt-" + std::to_string(++n))), bad);
  }
}

TEST_F(KVStorageTest, DamagedPlainFileKeepsGoodEntriesAndSetsTheOriginalAside) {
  // Only a is whole: b has no number, c an unknown type, d lacks a field and the type of f is cut
  // off.
  const std::string text = "a : 1 : System.Int32 ; b : x : System.Int32 ; c : 2 : System.Weird ; d : e ; f : 3 : Sys";
  WriteFile(plain(), text);
  Reload();
  EXPECT_EQ(KVStorage::GetInt("a"), 1);
  for (const char* key : {"b", "c", "d", "f"}) EXPECT_FALSE(KVStorage::HasKey(key)) << key;
  EXPECT_EQ(ReadFile(plain() + ".corrupt-1"), text);
  // What could be read is already back on disk: a restart before any flush keeps it.
  Reload();
  EXPECT_EQ(KVStorage::GetInt("a"), 1);
  EXPECT_FALSE(std::filesystem::exists(plain() + ".corrupt-2"));
}

TEST_F(KVStorageTest, FileParsingRules) {
  Store::Table table;
  // Later duplicates win, extra fields are ignored, bools in any case, empty pieces dropped.
  EXPECT_EQ(Store::ParseText("k : 1 : System.Int32 ; b : tRuE : System.Boolean ; k : 2 : System.Int32 : extra ; "
                             " ; l : 8589934592 : System.Int64\n",
                             table),
            0);
  // The second k replaces the value but keeps the place of the first, so k stays at index 0.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0], (std::pair<std::string, Store::Value>("k", int32_t(2))));
  EXPECT_EQ(table[1].second, Store::Value(true));
  EXPECT_EQ(table[2].second, Store::Value(int64_t(8589934592LL)));
  table.clear();
  // The result counts the rejected entries: 2147483648 is one past the largest int32, so only f is
  // stored.
  EXPECT_EQ(Store::ParseText("big : 2147483648 : System.Int32 ; f : 1,5 : System.Single", table), 1);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].second, Store::Value(1.5f));  // a comma-culture file still loads
}

TEST_F(KVStorageTest, FloatsUseAPointUnderACommaLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied because the next setlocale may overwrite the text behind old.
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
  KVStorage::SetFloat("total_purchase_price", 12.5f);
  KVStorage::Flush();
  Reload();
  float back = KVStorage::GetFloat("total_purchase_price");
  std::string text = DecryptedFile();
  // Restored after writing and reading have run under the comma locale, and before the checks, so
  // later tests start from the saved one.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, "total_purchase_price : 12.5 : System.Single");
  EXPECT_EQ(back, 12.5f);
}

TEST_F(KVStorageTest, IntListsAndDates) {
  KVStorage::SetIntList("bonus_level_list", {11, 21, -3});
  EXPECT_EQ(KVStorage::GetString("bonus_level_list", ""), "11,21,-3");
  EXPECT_EQ(KVStorage::GetIntList("bonus_level_list"), (std::vector<int>{11, 21, -3}));
  KVStorage::SetIntList("bonus_level_list", {});
  EXPECT_FALSE(KVStorage::HasKey("bonus_level_list"));
  EXPECT_EQ(KVStorage::GetIntList("bonus_level_list"), std::nullopt);
  KVStorage::SetString("bad", "1,,2");
  EXPECT_EQ(KVStorage::GetIntList("bad"), std::nullopt);  // no crash on a damaged list

  using namespace std::chrono;
  const auto when = sys_days{2026y / 12 / 23} + hours(3) + minutes(4) + seconds(5);
  KVStorage::SetDateTime("d", when);
  EXPECT_EQ(KVStorage::GetString("d", ""), "2026-12-23 03:04:05");
  EXPECT_EQ(KVStorage::GetDateTime("d"), when);
  // The lambda refers to when, a local, so it has to be removed again before the test ends.
  KVStorage::SetNowSource([&] { return when + hours(1); });
  EXPECT_EQ(KVStorage::GetDateTime("missing"), when + hours(1));
  // The read before did not store its result, or this one would return it too instead of the given
  // default.
  EXPECT_EQ(KVStorage::GetDateTime("missing", when), when);
  KVStorage::SetNowSource(nullptr);
  KVStorage::SetDateTime("d", std::nullopt);
  EXPECT_FALSE(KVStorage::HasKey("d"));
}

// The bests and flags have a backup as the other save files do: a cut or garbled file costs at most
// the last flush.
TEST_F(KVStorageTest, DamagedFileComesBackFromTheBackup) {
  KVStorage::SetInt("Endless_Best", 5);
  KVStorage::SetInt("Challenge_Best", 2);
  ASSERT_TRUE(KVStorage::Flush());
  KVStorage::SetInt("Endless_Best", 9);  // the last flush
  ASSERT_TRUE(KVStorage::Flush());
  const std::string good = ReadFile(encrypted());
  // The last text is sound except for one entry: its 9 can be kept while Challenge_Best has to
  // come from the backup.
  const std::string damages[] = {
      good.substr(0, 10),
      "",
      Base64::Encode(DesCbc::Encrypt("Endless_Best : 9 : System.Int32 ; Challenge_Best : x : System.Int32",
                                     "Vk7q1a2b", "Vk7q1a2b")),
  };
  int aside = 0;
  for (const std::string& bad : damages) {
    SCOPED_TRACE(bad);
    WriteFile(encrypted(), bad);
    Reload();
    const int endless = KVStorage::GetInt("Endless_Best");
    EXPECT_TRUE(endless == 5 || endless == 9) << endless;
    EXPECT_EQ(KVStorage::GetInt("Challenge_Best"), 2);
    EXPECT_TRUE(std::filesystem::exists(encrypted() + ".corrupt-" + std::to_string(++aside)));
    // The next flush keeps a good backup: damage again and the values are still there.
    KVStorage::SetInt("Endless_Best", 9);
    ASSERT_TRUE(KVStorage::Flush());
    KVStorage::SetInt("vibrate_switch", 1);
    ASSERT_TRUE(KVStorage::Flush());
    WriteFile(encrypted(), "x");
    Reload();
    EXPECT_EQ(KVStorage::GetInt("Endless_Best"), 9);
    EXPECT_EQ(KVStorage::GetInt("Challenge_Best"), 2);
    // The planted "x" made a second copy in this pass, so the passes check numbers 1, 3 and 5.
    ++aside;
  }
}

// Whatever bytes a key or value holds, a flush and a reload give them back, plain or encrypted; a
// plain file of such bytes also survives its move to the encrypted file.
TEST_F(KVStorageTest, ArbitraryBytesRoundTrip) {
  std::mt19937 rng(11);
  auto bytes = [&](int most) {
    std::string s;
    for (int n = rng() % most; n > 0; --n) s += static_cast<char>(rng() % 256);
    return s;
  };
  for (bool enc : {false, true}) {
    SCOPED_TRACE(enc ? "encrypted" : "plain");
    Reload();
    Store& store = Store::Instance();
    store.DeleteAll();
    store.SetEncryptionEnabled(enc);
    for (int i = 0; i < 200; ++i) store.Set(bytes(12) + std::to_string(i), bytes(40));
    // The explicit length keeps the zero byte in the middle and adds the literal's closing one, so
    // the value also ends in zero. The pair \xc3\x28 is not valid UTF-8.
    store.Set("\xff\xfe", std::string("\xc3\x28 \0 ; : \\", 11));
    ASSERT_TRUE(store.Flush());
    const Store::Table before = store.table();
    Reload();
    EXPECT_EQ(Store::Instance().table(), before);
    Store::Table parsed;
    EXPECT_EQ(Store::ParseText(Store::BuildText(before), parsed), 0);
    EXPECT_EQ(parsed, before);
  }
  // The loop ended on the encrypted pass; its file must go so that the plain one is read.
  std::filesystem::remove(encrypted());
  WriteFile(plain(), "name : caf\xe9 : System.String ; Endless_Best : 4 : System.Int32");
  Reload();
  KVStorage::SetInt("Challenge_Best", 1);
  ASSERT_TRUE(KVStorage::Flush());
  Reload();
  EXPECT_EQ(KVStorage::GetString("name", ""), "caf\xe9");
  EXPECT_EQ(KVStorage::GetInt("Endless_Best"), 4);
  EXPECT_EQ(KVStorage::GetInt("Challenge_Best"), 1);
}

// Dates outside what a time point holds are refused, never read as another date; days that do not
// exist are refused too.
TEST_F(KVStorageTest, DatesReadBackOrAreRefused) {
  // The limits are those of signed 64-bit nanoseconds around 1970: about 9223372036.85 seconds
  // each way, so 23:47:16 on the last day in 2262 still fits and 23:47:17 does not.
  const char* good[] = {"2026-12-23 03:04:05", "1970-01-01 00:00:00", "1969-12-31 23:59:59", "2262-04-11 23:47:16",
                        "1677-09-21 00:12:44", "2024-02-29 12:00:00"};
  for (const char* text : good) {
    auto time = StorageCodec::ParseDateTime(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(StorageCodec::FormatDateTime(*time), text);
  }
  const char* refused[] = {"9999-12-31 23:59:59", "9999-12-31 00:00:00", "1600-01-01 00:00:00", "2262-04-11 23:47:17",
                           "1677-09-21 00:12:43", "2023-02-29 00:00:00", "2023-04-31 10:00:00", "0000-01-01 00:00:00",
                           "2023-01-01 24:00:00"};
  for (const char* text : refused) EXPECT_EQ(StorageCodec::ParseDateTime(text), std::nullopt) << text;
  KVStorage::SetString("d", "9999-12-31 23:59:59");
  using namespace std::chrono;
  const auto fallback = sys_days{2026y / 1 / 2};
  EXPECT_EQ(KVStorage::GetDateTime("d", fallback), fallback);
}

}  // namespace
