/*
 * Checks the typed preferences, from the CPlayerPrefs calls down to the JSON file that Preferences
 * keeps. Setters change memory only; Save writes the file and keeps the save before it as a
 * backup, and Reload makes the next read start from disk. Reading with a default stores nothing.
 * The later tests plant damaged or odd files and check that readable entries survive, lost ones
 * come from the backup and the bad file is set aside.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <fstream>
#include <random>

#include <sys/stat.h>

#include "TempDataFolder.h"
#include "engine/storage/AtomicFile.h"
#include "game/framework/storage/CPlayerPrefs.h"

namespace {

using eng::Preferences;

class PreferencesTest : public TempDataFolder {
 protected:
  std::string file() const { return Path(Preferences::kFileName); }
};

TEST_F(PreferencesTest, TypedValuesSurviveSaveAndReload) {
  CPlayerPrefs::SetInt("current_max_level", 37);
  CPlayerPrefs::SetFloat("volume", 0.1f);
  CPlayerPrefs::SetString("level_files_dir", "C:\\levels \"x\"");
  CPlayerPrefs::SetFloat("n", -3.25e-7f);
  ASSERT_TRUE(CPlayerPrefs::Save());
  Reload();
  EXPECT_EQ(CPlayerPrefs::GetInt("current_max_level", 1), 37);
  EXPECT_EQ(CPlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(CPlayerPrefs::GetFloat("n"), -3.25e-7f);
  EXPECT_EQ(CPlayerPrefs::GetString("level_files_dir"), "C:\\levels \"x\"");
  // Another type under the same key reads as the default.
  EXPECT_EQ(CPlayerPrefs::GetInt("volume", 9), 9);
  EXPECT_EQ(CPlayerPrefs::GetString("current_max_level", "d"), "d");
}

TEST_F(PreferencesTest, UnsavedValuesAreNotOnDisk) {
  CPlayerPrefs::SetInt("a", 1);
  Reload();
  EXPECT_FALSE(CPlayerPrefs::HasKey("a"));
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(PreferencesTest, ReadsNeverStoreAndDeleteAllSticks) {
  EXPECT_EQ(CPlayerPrefs::GetInt("x", 5), 5);
  EXPECT_FALSE(CPlayerPrefs::HasKey("x"));
  CPlayerPrefs::SetInt("y", 1);
  CPlayerPrefs::Save();
  CPlayerPrefs::DeleteAll();
  // The backup may still hold y, but a sound file without it must not be topped up from there.
  CPlayerPrefs::Save();
  Reload();
  EXPECT_FALSE(CPlayerPrefs::HasKey("y"));
}

TEST_F(PreferencesTest, BoolsAreExactlyOne) {
  CPlayerPrefs::SetInt("rate_guide", 2);
  // A stored 2 is false even with a default of true: only 1 counts as true, and the default is for
  // missing keys.
  EXPECT_FALSE(CPlayerPrefs::GetBool("rate_guide", true));
  CPlayerPrefs::SetBool("rate_guide", true);
  EXPECT_EQ(CPlayerPrefs::GetInt("rate_guide"), 1);
  EXPECT_TRUE(CPlayerPrefs::GetBool("rate_guide"));
  EXPECT_TRUE(CPlayerPrefs::GetBool("local_notification_on", true));  // missing: the default
  CPlayerPrefs::SetString("s", "1");
  // Differs from GetInt, which gives its default for another type.
  EXPECT_FALSE(CPlayerPrefs::GetBool("s", true));  // present but not an int
}

TEST_F(PreferencesTest, AddIntStartsFromTheValueAndClamps) {
  CPlayerPrefs::AddInt("ad_rewad_coins_count", 5);
  EXPECT_EQ(CPlayerPrefs::GetInt("ad_rewad_coins_count"), 5);
  CPlayerPrefs::AddInt("ad_rewad_coins_count", 5);
  EXPECT_EQ(CPlayerPrefs::GetInt("ad_rewad_coins_count"), 10);
  CPlayerPrefs::SetInt("big", INT_MAX - 1);
  // INT_MAX - 1 + 10 would overflow an int, so the sum stops at INT_MAX.
  CPlayerPrefs::AddInt("big", 10);
  EXPECT_EQ(CPlayerPrefs::GetInt("big"), INT_MAX);
}

TEST_F(PreferencesTest, IntLists) {
  CPlayerPrefs::SetIntList("l", {1, 2, 3});
  EXPECT_EQ(CPlayerPrefs::GetString("l"), "1,2,3");
  EXPECT_EQ(CPlayerPrefs::GetIntList("l"), (std::vector<int>{1, 2, 3}));
  CPlayerPrefs::SetIntList("l", {});
  EXPECT_FALSE(CPlayerPrefs::HasKey("l"));
  EXPECT_EQ(CPlayerPrefs::GetIntList("l"), std::nullopt);
}

// Without a backup to recover from (see DamagedFileIsRecoveredFromItsBackup) the defaults load.
TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndDefaultsLoad) {
  CPlayerPrefs::SetInt("Star", 12);
  CPlayerPrefs::Save();
  auto good = eng::AtomicFile::Read(file()).value();
  // A cut file, valid JSON that is not an object, and text that is not JSON.
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("[1,2]"), std::string("\x01garbage")}) {
    // Removed in each pass, or Star could come back as 12 from the backup.
    std::filesystem::remove(eng::AtomicFile::BackupPathOf(file()));
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bad;
    Reload();
    EXPECT_EQ(CPlayerPrefs::GetInt("Star", 0), 0);
    EXPECT_FALSE(std::filesystem::exists(file()));
  }
  EXPECT_TRUE(std::filesystem::exists(file() + ".corrupt-3"));
  // A new save does not touch the set-aside copies.
  CPlayerPrefs::SetInt("Star", 1);
  CPlayerPrefs::Save();
  EXPECT_EQ(eng::AtomicFile::Read(file() + ".corrupt-1"), good.substr(0, good.size() / 2));
}

TEST_F(PreferencesTest, DamagedEntriesAreDroppedAndTheRestKept) {
  // Each entry names its type, and floats are kept as text. Only Star is sound: bad holds text,
  // big does not fit an int, f has a trailing letter and odd names no type.
  std::ofstream(file()) << R"({"Star": {"int": 4}, "bad": {"int": "x"}, "big": {"int": 99999999999},
                               "f": {"float": "1.5x"}, "odd": 3})";
  Reload();
  EXPECT_EQ(CPlayerPrefs::GetInt("Star"), 4);
  for (const char* key : {"bad", "big", "f", "odd"}) EXPECT_FALSE(CPlayerPrefs::HasKey(key)) << key;
  EXPECT_TRUE(std::filesystem::exists(file() + ".corrupt-1"));
  Reload();
  EXPECT_EQ(CPlayerPrefs::GetInt("Star"), 4);
}

TEST_F(PreferencesTest, FloatsUseAPointUnderACommaLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
  // Saving and loading both run under the comma locale, where locale-bound formatting would give
  // 2,75.
  CPlayerPrefs::SetFloat("f", 2.75f);
  CPlayerPrefs::Save();
  Reload();
  float back = CPlayerPrefs::GetFloat("f");
  std::string text = eng::AtomicFile::Read(file()).value_or("");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_NE(text.find("\"2.75\""), std::string::npos) << text;
  EXPECT_EQ(back, 2.75f);
}

// A damaged file gets back what it lost from the save before it; the damaged copy never becomes the
// backup of a later save.
TEST_F(PreferencesTest, DamagedFileIsRecoveredFromItsBackup) {
  // In the first case level 3 comes from the backup, and Star 5 and Coins 90 from the file. In the
  // second every value has the wrong form, so 3, 2 and 120 come from the backup, as they do when
  // the whole text is unusable.
  struct Case {
    const char* what;
    std::string text;
    int star;  // what the readable part of the damaged file still says, or the backup's 2
  } cases[] = {
      {"one entry damaged", R"({"current_max_level": {"int": "3"}, "Star": {"int": 5}, "Coins": {"int": 90}})", 5},
      {"every entry damaged", R"({"current_max_level": 3, "Star": [5], "Coins": {"int": 1.5}})", 2},
      {"not a preferences file", "[3, 5]", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears copies and backups of the case before, so numbering starts at 1 again; the reload
    // then forgets the values in memory.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Reload();
    CPlayerPrefs::SetInt("current_max_level", 3);
    CPlayerPrefs::SetInt("Star", 2);
    CPlayerPrefs::SetInt("Coins", 120);
    ASSERT_TRUE(CPlayerPrefs::Save());
    CPlayerPrefs::SetInt("Coins", 90);  // the last save: the backup holds the one before
    ASSERT_TRUE(CPlayerPrefs::Save());
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << c.text;
    Reload();
    EXPECT_EQ(CPlayerPrefs::GetInt("current_max_level", 1), 3);
    EXPECT_EQ(CPlayerPrefs::GetInt("Star", 0), c.star);
    const int coins = CPlayerPrefs::GetInt("Coins", 100);
    EXPECT_TRUE(coins == 90 || coins == 120) << coins;
    EXPECT_TRUE(std::filesystem::exists(file() + ".corrupt-1"));
    // The next save (a won level) keeps a good backup, and so does the one after it.
    CPlayerPrefs::SetInt("current_max_level", 4);
    ASSERT_TRUE(CPlayerPrefs::Save());
    CPlayerPrefs::SetInt("Star", 7);
    ASSERT_TRUE(CPlayerPrefs::Save());
    // The file with Star 7 is lost, so the reload gets level 4 and the earlier Star from the save
    // before it. Had the damaged text become the backup, level 4 would be gone.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << "{";
    Reload();
    EXPECT_EQ(CPlayerPrefs::GetInt("current_max_level", 1), 4);
    EXPECT_EQ(CPlayerPrefs::GetInt("Star", 0), c.star);
  }
}

// A save file replaced by something that is not a regular file never hangs or floods the load: it is
// set aside and the backup is used.
TEST_F(PreferencesTest, OnlyRegularFilesOfSaveSizeAreRead) {
  CPlayerPrefs::SetInt("current_max_level", 3);
  ASSERT_TRUE(CPlayerPrefs::Save());
  // The second save turns the first into the backup, which the passes below rely on.
  CPlayerPrefs::SetInt("Star", 1);
  ASSERT_TRUE(CPlayerPrefs::Save());
  const std::string kinds[] = {"fifo", "zero", "directory", "huge"};
  int aside = 0;
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    std::filesystem::remove(file());
    if (kind == "fifo") {
      ASSERT_EQ(mkfifo(file().c_str(), 0644), 0);
    }
    if (kind == "zero") std::filesystem::create_symlink("/dev/zero", file());
    // Not empty, so it cannot be removed like a file and has to be moved whole.
    if (kind == "directory") std::filesystem::create_directories(file() + "/inside");
    if (kind == "huge") {
      // The text is well-formed JSON with 64 MiB of padding, so only its size can cause the
      // refusal. The stream closes with this block, before the reload.
      std::ofstream out(file(), std::ios::binary);
      out << "{\"current_max_level\": {\"int\": 3}, \"pad\": {\"string\": \"";
      out << std::string(64 << 20, 'x') << "\"}}";
    }
    Reload();
    EXPECT_EQ(CPlayerPrefs::GetInt("current_max_level", 1), 3);
    EXPECT_TRUE(std::filesystem::exists(file() + ".corrupt-" + std::to_string(++aside)));
    EXPECT_TRUE(CPlayerPrefs::HasKey("current_max_level"));
    // Star differs in each pass (2 to 5), so there is something to save, and the path must hold a
    // regular file again for the next pass to remove.
    CPlayerPrefs::SetInt("Star", aside + 1);
    EXPECT_TRUE(CPlayerPrefs::Save());
  }
}

// Any bytes in a key or a string read back as they were (those that are not UTF-8 travel as hex), and
// saving them never throws.
TEST_F(PreferencesTest, ArbitraryBytesRoundTrip) {
  std::mt19937 rng(5);
  auto bytes = [&](int most) {
    std::string s;
    for (int n = rng() % most; n > 0; --n) s += static_cast<char>(rng() % 256);
    return s;
  };
  Preferences::Values values;
  for (int i = 0; i < 200; ++i) values[bytes(10) + std::to_string(i)] = bytes(30);
  // The length 5 keeps the leading zero byte in the key.
  values[std::string("\0lead", 5)] = 1;
  values["caf\xc3\xa9"] = std::string("\xed\xa0\x80 surrogate");
  // These bytes would stand for 0x110000, one past the last Unicode code point, so they are not
  // UTF-8.
  values["\xf4\x90\x80\x80"] = 2.5f;
  values[""] = std::string("");
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) CPlayerPrefs::SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value)) CPlayerPrefs::SetFloat(key, *f);
    else CPlayerPrefs::SetString(key, std::get<std::string>(value));
  }
  ASSERT_TRUE(CPlayerPrefs::Save());
  const std::string text = eng::AtomicFile::Read(file()).value_or("");
  // Starts at -1 so that the 0 below shows Decode wrote it.
  int skipped = -1;
  EXPECT_EQ(Preferences::Decode(text, skipped), values);
  EXPECT_EQ(skipped, 0);
  Reload();
  for (const auto& [key, value] : values) {
    if (const std::string* str = std::get_if<std::string>(&value)) {
      // The default "-" tells a missing key from the empty string stored under the empty key.
      EXPECT_EQ(CPlayerPrefs::GetString(key, "-"), *str);
    }
  }
  EXPECT_EQ(CPlayerPrefs::GetInt(std::string("\0lead", 5)), 1);
  EXPECT_EQ(CPlayerPrefs::GetFloat("\xf4\x90\x80\x80"), 2.5f);
}

}  // namespace
