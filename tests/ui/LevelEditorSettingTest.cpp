/*
 * Exercises the choice of a folder whose numbered JSON files take the place of shipped levels,
 * against a real temporary directory. A folder that is accepted goes both into the stored
 * preference and into LevelSource::levelFolder, which loading consults; a refused one changes no
 * preference and gives a one-line error naming the path. The stored path and the folder in use can
 * differ, as when the directory has gone by the next start.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/board/level/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/ui/home/LevelEditorSetting.h"
#include "tests/flow/ProgressFolder.h"

namespace fs = std::filesystem;

namespace {

// The 77 balls are a marker: a loaded level with that ballNum came from the folder, any other from
// the shipped set.
constexpr const char* kLevel = R"({"width": 7, "height": 8, "ballNum": 77,
  "bricks": [{"type": 1, "x": 2, "y": 5, "life": 2, "brickColor": "Green"}]})";

class LevelEditorSettingTest : public ::testing::Test {
 protected:
  ProgressFolder progress;
  fs::path folder;

  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "brickball-levels-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so templ holds the real path
    // only after this call.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    folder = templ;
  }
  void TearDown() override {
    // The folder in use is static state and would outlive this test, pointing at a directory that
    // is about to be removed.
    LevelSource::levelFolder.clear();
    std::error_code ec;
    // The error_code overload does not throw, so a failed removal cannot break the teardown.
    fs::remove_all(folder, ec);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  // The fallback tells a preference that was never written from one stored as an empty string.
  static std::string Stored() { return CPlayerPrefs::GetString(LevelEditorSetting::PREF_LEVEL_FILE_DIR, "<none>"); }
};

TEST_F(LevelEditorSettingTest, OnlyAFolderIsTaken) {
  Write("notes.txt", "x");
  struct Case {
    std::string path;
    bool taken;
  };
  // The order matters: the refusals run first, and the empty path comes last so that the cancelled
  // choice below finds an empty preference.
  const Case cases[] = {
      {(folder / "missing").string(), false},
      {(folder / "notes.txt").string(), false},  // a file, not a folder
      {folder.string(), true},
      {"", true},  // back to the shipped levels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string before = Stored();
    std::string error;
    EXPECT_EQ(LevelEditorSetting::SetLevelFileDir(c.path, error), c.taken);
    if (c.taken) {
      EXPECT_EQ(Stored(), c.path);
      EXPECT_EQ(LevelSource::levelFolder, c.path);
    } else {
      EXPECT_EQ(Stored(), before) << "a refused folder stores nothing";
      EXPECT_NE(error.find(c.path), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos);
    }
  }
  // A cancelled choice stores nothing either.
  std::string error;
  EXPECT_FALSE(LevelEditorSetting::ChooseLevelFileDir([](const std::string&) { return std::nullopt; }, error));
  EXPECT_EQ(Stored(), "");
}

TEST_F(LevelEditorSettingTest, TheFolderLevelsArePlayedInFrontOfTheShippedOnes) {
  int shipped = 1;
  // Counts the shipped levels while no folder is set, so the files written below cannot be
  // counted. If 10 is the last one found, added becomes 12, leaving a gap at 11, unless
  // MAX_LEVEL_COUNT caps it.
  while (shipped < LevelManager::MAX_LEVEL_COUNT && LevelSource::Exists("Levels/" + std::to_string(shipped + 1)))
    ++shipped;
  const int added = std::min(shipped + 2, LevelManager::MAX_LEVEL_COUNT);
  Write("3.json", kLevel);
  Write(std::to_string(added) + ".json", kLevel);
  std::string error;
  ASSERT_TRUE(LevelEditorSetting::SetLevelFileDir(folder.string(), error)) << error;
  LevelDataPtr three = LevelSource::Load("Levels/3");
  ASSERT_NE(three, nullptr) << LevelSource::lastError;
  EXPECT_EQ(three->ballNum, 77);
  LevelDataPtr four = LevelSource::Load("Levels/4");
  ASSERT_NE(four, nullptr) << "a level the folder lacks is the shipped one";
  EXPECT_NE(four->ballNum, 77);
  // Levels the folder adds beyond the shipped ones count as existing.
  CPlayerPrefs::SetInt(LevelManager::kMaxLevelKey, added);
  // Init has to follow the write of the saved maximum, since the check reads the value it leaves
  // in currentMaxLevel.
  LevelManager::Init();
  EXPECT_EQ(LevelManager::currentMaxLevel, added);
  // Only plain level numbers are looked up in the folder.
  EXPECT_EQ(LevelSource::FolderFile("Levels/../3"), "");
  EXPECT_EQ(LevelSource::FolderFile("CSV/3"), "");
}

TEST_F(LevelEditorSettingTest, AFolderEntryThatIsNoRegularFileRefusesItsLevelInOneLineNamingIt) {
  // Opening a FIFO for reading blocks while it has no writer, so a loader that did not look at the
  // file type first would hang here.
  ASSERT_EQ(mkfifo((folder / "5.json").c_str(), 0600), 0);
  fs::create_directory(folder / "6.json");
  Write("7.json", "{ not json");
  std::string error;
  ASSERT_TRUE(LevelEditorSetting::SetLevelFileDir(folder.string(), error));
  for (const char* level : {"5", "6", "7"}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(LevelSource::Load(std::string("Levels/") + level), nullptr) << "never the shipped level in its place";
    const std::string& why = LevelSource::lastError;
    EXPECT_NE(why.find((folder / (std::string(level) + ".json")).string()), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
    EXPECT_LT(why.size(), 400u);
  }
}

TEST_F(LevelEditorSettingTest, AStoredFolderThatHasGoneIsLeftUnusedAtStart) {
  std::string error;
  ASSERT_TRUE(LevelEditorSetting::SetLevelFileDir(folder.string(), error));
  // Only the directory goes; the preference still names it, which is the state a later start would
  // meet.
  fs::remove_all(folder);
  EXPECT_FALSE(LevelEditorSetting::Apply(error));
  EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
  EXPECT_EQ(LevelSource::levelFolder, "");
  EXPECT_EQ(Stored(), folder.string()) << "kept for when the folder comes back";
  fs::create_directory(folder);
  EXPECT_TRUE(LevelEditorSetting::Apply(error));
  EXPECT_EQ(LevelSource::levelFolder, folder.string());
}

}  // namespace
