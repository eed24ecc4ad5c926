#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <vector>

#include "MetaDataFolder.h"

namespace {

class LevelRecordManagerTest : public MetaDataFolder {
 protected:
  LevelRecordManager& rm() { return LevelRecordManager::Instance(); }
  int Stars(int level, int currentMaxLevel) { return rm().GetLevelRecord(level, currentMaxLevel).star; }
  bool HasEntry(int level) { return rm().allData().record.count(level) != 0; }
  std::string FileText() { return eng::AtomicFile::Read(RecordFile()).value_or("<none>"); }
};

TEST_F(LevelRecordManagerTest, MissingLevelsCountAsWonBelowTheHighestUnlocked) {
  EXPECT_EQ(Stars(9, 10), 3);
  EXPECT_EQ(Stars(10, 10), 0);
  EXPECT_EQ(Stars(11, 10), 0);
  LevelManager::currentMaxLevel = 10;
  EXPECT_EQ(rm().GetLevelRecord(9).star, 3);
  EXPECT_EQ(rm().GetLevelRecord(10).star, 0);
  EXPECT_EQ(rm().GetLevelRecord(10).level, 10);
  EXPECT_EQ(rm().GetLevelRecord(10).levelType, LevelType::None);
  // Unlocking more levels is seen at once (nothing stale is cached).
  LevelManager::currentMaxLevel = 12;
  EXPECT_EQ(rm().GetLevelRecord(10).star, 3);
}

// Each step: (highest unlocked level when the level is won, stars earned) -> stars paid.
struct Step {
  int currentMaxLevel, star, paid;
};
struct Sequence {
  const char* name;
  int level;
  std::vector<Step> steps;
  int best;
  bool entryKept;
};

TEST_F(LevelRecordManagerTest, OnlyStarsAboveTheBestArePaid) {
  const Sequence sequences[] = {
      // First pass with 2, unlock the next level, come back for 3, then replay worse.
      {"improve", 10, {{10, 2, 2}, {11, 3, 1}, {11, 1, 0}, {11, 3, 0}}, 3, false},
      // Still the highest level: a 3-star result must stay on record or it would read as unplayed.
      {"replay at the top", 10, {{10, 2, 2}, {10, 3, 1}, {10, 1, 0}, {10, 3, 0}}, 3, true},
      // The last level never unlocks a next one.
      {"last level", 450, {{450, 3, 3}, {450, 3, 0}, {450, 2, 0}}, 3, true},
      {"worse result keeps the best", 7, {{7, 2, 2}, {8, 1, 0}, {8, 2, 0}}, 2, true},
      {"a level passed long ago", 5, {{10, 3, 0}, {10, 1, 0}}, 3, false},
      {"zero stars", 4, {{4, 0, 0}, {5, 0, 0}, {5, 1, 1}}, 1, true},
      {"stars are clamped", 3, {{3, 7, 3}, {4, -2, 0}}, 3, false},
  };
  for (const Sequence& seq : sequences) {
    SCOPED_TRACE(seq.name);
    rm().DataClear();
    const int before = Stars(seq.level, seq.steps.front().currentMaxLevel);
    int total = 0;
    for (const Step& step : seq.steps) {
      int paid = rm().AddNewRecord(seq.level, step.star, step.currentMaxLevel);
      EXPECT_EQ(paid, step.paid) << "won with " << step.star;
      total += paid;
    }
    const int lastMax = seq.steps.back().currentMaxLevel;
    EXPECT_EQ(Stars(seq.level, lastMax), seq.best);
    EXPECT_EQ(total, seq.best - before);
    EXPECT_EQ(HasEntry(seq.level), seq.entryKept);
  }
}

TEST_F(LevelRecordManagerTest, NoOrderOfReplaysPaysMoreThanTheBest) {
  for (int code = 0; code < 4 * 4 * 4; ++code) {
    rm().DataClear();
    int results[3] = {code % 4, code / 4 % 4, code / 16}, paid = 0, best = 0;
    for (int i = 0; i < 3; ++i) {
      // The first win unlocks the next level; replays happen below the top.
      paid += rm().AddNewRecord(20, results[i], i == 0 ? 20 : 21);
      best = std::max(best, results[i]);
    }
    EXPECT_EQ(paid, best) << results[0] << results[1] << results[2];
    EXPECT_EQ(Stars(20, 21), best);
  }
}

TEST_F(LevelRecordManagerTest, InvalidLevelsRecordNothing) {
  EXPECT_EQ(rm().AddNewRecord(0, 3, 10), 0);
  EXPECT_EQ(rm().AddNewRecord(-4, 2, 10), 0);
  EXPECT_TRUE(rm().allData().record.empty());
}

TEST_F(LevelRecordManagerTest, FileFormatBothWays) {
  rm().AddNewRecord(10, 2, 10);
  rm().AddNewRecord(3, 1, 3);
  EXPECT_EQ(FileText(),
            R"({"record":[{"Key":3,"Value":{"level":3,"star":1,"levelType":"None"}},)"
            R"({"Key":10,"Value":{"level":10,"star":2,"levelType":"None"}}]})");
  WriteRaw(RecordFile(), R"({"record": [{"Key": 12, "Value": {"level": 12, "star": 1, "levelType": "Bonus"}},
                                        {"Key": 13, "Value": {"level": 13, "star": 0, "levelType": 2}}]})");
  Restart();
  EXPECT_EQ(rm().GetLevelRecord(12, 20).star, 1);
  EXPECT_EQ(rm().GetLevelRecord(12, 20).levelType, LevelType::Bonus);
  EXPECT_EQ(rm().GetLevelRecord(13, 20).levelType, LevelType::Special);
  EXPECT_EQ(Stars(10, 20), 3);  // no longer on record
  EXPECT_FALSE(std::filesystem::exists(RecordFile() + ".corrupt-1"));
}

TEST_F(LevelRecordManagerTest, EveryWonLevelIsOnDiskAtOnce) {
  rm().AddNewRecord(1, 2, 1);
  rm().AddNewRecord(2, 1, 2);
  Restart();  // no SavePlayedData: the game was killed
  EXPECT_EQ(Stars(1, 3), 2);
  EXPECT_EQ(Stars(2, 3), 1);
  EXPECT_EQ(rm().AddNewRecord(1, 2, 3), 0);  // still not paid twice after the restart
}

TEST_F(LevelRecordManagerTest, UseBeforeLoadingNeverSavesOverTheFile) {
  rm().AddNewRecord(1, 2, 1);
  LevelRecordManager::ResetInstance();
  rm().AddNewRecord(2, 1, 2);  // before LoadSavedData
  Restart();
  EXPECT_EQ(Stars(1, 3), 2);
  EXPECT_EQ(Stars(2, 3), 1);
}

TEST_F(LevelRecordManagerTest, EmptyOrMissingFileIsAnEmptyRecord) {
  for (const char* text : {"", "  \n", "null", R"({"record": null})"}) {
    WriteRaw(RecordFile(), text);
    Restart();
    EXPECT_TRUE(rm().allData().record.empty()) << text;
  }
  std::filesystem::remove(RecordFile());
  Restart();
  EXPECT_TRUE(rm().allData().record.empty());
}

// An empty record, "null", a directory or a pipe where a save with a backup should be is damage: the
// backup comes back, the odd file is moved aside, and later saves work.
TEST_F(LevelRecordManagerTest, EmptyOrOddFileBesideAGoodBackupIsRecovered) {
  const std::string kinds[] = {"", "null", R"({"record": null})", "directory", "fifo"};
  int aside = 0;
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    rm().DataClear();
    rm().AddNewRecord(10, 1, 10);
    rm().AddNewRecord(11, 2, 11);
    rm().AddNewRecord(12, 1, 12);  // the last save
    std::filesystem::remove(RecordFile());
    if (kind == "directory") std::filesystem::create_directories(RecordFile() + "/x");
    else if (kind == "fifo") ASSERT_EQ(mkfifo(RecordFile().c_str(), 0644), 0);
    else WriteRaw(RecordFile(), kind);
    Restart();
    EXPECT_EQ(Stars(10, 13), 1);
    EXPECT_EQ(Stars(11, 13), 2);
    EXPECT_TRUE(std::filesystem::exists(RecordFile() + ".corrupt-" + std::to_string(++aside)));
    EXPECT_TRUE(std::filesystem::is_regular_file(RecordFile()));
    EXPECT_EQ(rm().AddNewRecord(12, 2, 12), 2);
    EXPECT_TRUE(rm().SavePlayedData());
    Restart();
    EXPECT_EQ(Stars(12, 13), 2);
  }
}

TEST_F(LevelRecordManagerTest, DamagedFileLosesAtMostTheLastSave) {
  rm().AddNewRecord(10, 1, 10);
  rm().AddNewRecord(11, 2, 11);
  rm().AddNewRecord(12, 1, 12);  // the last save
  const std::string good = FileText();
  const std::string damages[] = {good.substr(0, good.size() - 7), good.substr(0, 1), std::string("\0\0\0\0\0", 5),
                                 "[1,2,3]", R"({"levels": []})", R"({"record": {"12": 1}})"};
  int aside = 0;
  for (const std::string& bad : damages) {
    SCOPED_TRACE(bad);
    WriteRaw(RecordFile(), bad);
    Restart();
    EXPECT_EQ(Stars(10, 13), 1);
    EXPECT_EQ(Stars(11, 13), 2);
    EXPECT_FALSE(HasEntry(12));  // only the last save is gone
    EXPECT_TRUE(std::filesystem::exists(RecordFile() + ".corrupt-" + std::to_string(++aside)));
    EXPECT_EQ(eng::AtomicFile::Read(RecordFile() + ".corrupt-" + std::to_string(aside)), bad);  // kept as it was
    // Winning the level again records it, and a clean restart keeps everything.
    EXPECT_EQ(rm().AddNewRecord(12, 1, 12), 1);
    Restart();
    EXPECT_EQ(Stars(12, 13), 1);
    EXPECT_EQ(FileText(), good);
    // Leave the same backup behind for the next kind of damage.
    rm().DataClear();
    rm().AddNewRecord(10, 1, 10);
    rm().AddNewRecord(11, 2, 11);
    rm().AddNewRecord(12, 1, 12);
  }
}

TEST_F(LevelRecordManagerTest, CrashBetweenTheRenamesOfASaveKeepsTheSaveBefore) {
  rm().AddNewRecord(10, 1, 10);
  rm().AddNewRecord(11, 2, 11);
  std::filesystem::remove(RecordFile());
  WriteRaw(RecordFile() + ".tmp-x1y2z3", R"({"record":[{"Key":1)");
  Restart();
  EXPECT_EQ(Stars(10, 12), 1);
  EXPECT_EQ(Stars(11, 12), 3);  // lost with the last save: reads as passed
  EXPECT_TRUE(std::filesystem::exists(RecordFile()));
}

TEST_F(LevelRecordManagerTest, FileAndBackupBothDamagedStartsEmpty) {
  rm().AddNewRecord(10, 1, 10);
  rm().AddNewRecord(11, 2, 11);
  WriteRaw(RecordFile(), "{\"record\":[");
  WriteRaw(eng::AtomicFile::BackupPathOf(RecordFile()), "\xff\xfe");
  Restart();
  EXPECT_TRUE(rm().allData().record.empty());
  EXPECT_TRUE(std::filesystem::exists(RecordFile() + ".corrupt-1"));
  EXPECT_TRUE(std::filesystem::exists(eng::AtomicFile::BackupPathOf(RecordFile()) + ".corrupt-1"));
  EXPECT_EQ(rm().AddNewRecord(10, 2, 10), 2);
  EXPECT_TRUE(rm().SavePlayedData());
}

TEST_F(LevelRecordManagerTest, DamagedEntriesAreDroppedAndTheRestKept) {
  WriteRaw(RecordFile(), R"({"record": [
      {"Key": 4, "Value": {"level": 4, "star": 2, "levelType": "None"}},
      {"Key": 5, "Value": {"level": 5, "star": 9, "levelType": "None"}},
      {"Key": 6, "Value": {"level": 6, "star": "two"}},
      {"Key": -1, "Value": {"level": -1, "star": 1}},
      {"Key": 7},
      17,
      {"Key": 8, "Value": {"level": 99, "star": 1, "levelType": "Nonsense"}},
      {"Key": 4, "Value": {"level": 4, "star": 1}}]})");
  Restart();
  EXPECT_EQ(Stars(4, 1), 2);  // listed twice: the better result
  EXPECT_EQ(Stars(5, 1), 3);  // out of range: clamped
  EXPECT_EQ(Stars(8, 1), 1);
  EXPECT_EQ(rm().GetLevelRecord(8, 1).level, 8);
  EXPECT_EQ(rm().GetLevelRecord(8, 1).levelType, LevelType::None);
  EXPECT_FALSE(HasEntry(6));
  EXPECT_FALSE(HasEntry(7));
  EXPECT_EQ(rm().allData().record.size(), 3u);
  // The original is kept aside and a clean file written in its place.
  EXPECT_TRUE(std::filesystem::exists(RecordFile() + ".corrupt-1"));
  Restart();
  EXPECT_EQ(rm().allData().record.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(RecordFile() + ".corrupt-2"));
}

TEST_F(LevelRecordManagerTest, DataClearForgetsMemoryDiskAndBackup) {
  rm().AddNewRecord(10, 1, 10);
  rm().AddNewRecord(11, 2, 11);
  rm().DataClear();
  EXPECT_TRUE(rm().allData().record.empty());
  EXPECT_EQ(FileText(), R"({"record":[]})");
  EXPECT_FALSE(std::filesystem::exists(eng::AtomicFile::BackupPathOf(RecordFile())));
  EXPECT_TRUE(rm().SavePlayedData());
  Restart();
  EXPECT_TRUE(rm().allData().record.empty());
  EXPECT_EQ(Stars(10, 10), 0);
}

}  // namespace
