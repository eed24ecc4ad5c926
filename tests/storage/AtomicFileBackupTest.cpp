#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TempDataFolder.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFailures.h"

namespace {

using eng::AtomicFile;

class AtomicFileBackupTest : public TempDataFolder {};

TEST_F(AtomicFileBackupTest, EachWriteKeepsTheOneBefore) {
  const std::string f = Path("save.json"), bak = AtomicFile::BackupPathOf(f);
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "1"));
  EXPECT_EQ(AtomicFile::Read(bak), "1");  // nothing before it: the backup starts as a copy
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "2"));
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "3"));
  EXPECT_EQ(AtomicFile::Read(f), "3");
  EXPECT_EQ(AtomicFile::Read(bak), "2");
  EXPECT_EQ(Files(), (std::vector<std::string>{"save.json", "save.json.bak"}));  // no temporaries left
}

TEST_F(AtomicFileBackupTest, FailedWriteChangesNothing) {
  const std::string f = Path("save.json");
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "1"));
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "2"));
  EXPECT_FALSE(AtomicFile::WriteKeepingBackup(Path("missing/save.json"), "x"));
  EXPECT_EQ(AtomicFile::Read(f), "2");
  EXPECT_EQ(AtomicFile::Read(AtomicFile::BackupPathOf(f)), "1");
}

// A file changed on disk since it was loaded, into something that is not a sound save, is moved aside
// at the next save instead of becoming the backup.
TEST_F(AtomicFileBackupTest, ADamagedFileNeverReplacesAGoodBackup) {
  const std::string f = Path("save.json"), bak = AtomicFile::BackupPathOf(f);
  auto sound = [](std::string_view bytes) { return bytes.substr(0, 4) == "good"; };
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "good 1", sound));
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "good 2", sound));
  std::ofstream(f, std::ios::binary | std::ios::trunc) << "go";  // torn by a bad disk
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "good 3", sound));
  EXPECT_EQ(AtomicFile::Read(f), "good 3");
  EXPECT_EQ(AtomicFile::Read(bak), "good 1");
  EXPECT_EQ(AtomicFile::Read(f + ".corrupt-1"), "go");
  ASSERT_TRUE(AtomicFile::WriteKeepingBackup(f, "good 4", sound));
  EXPECT_EQ(AtomicFile::Read(bak), "good 3");
}

// Only regular files are read, and only up to the limit: a pipe does not block, a device does not
// stream, a folder is no file; the refusal says why and nothing is allocated for the size first.
TEST_F(AtomicFileBackupTest, ReadsOnlyRegularFilesUpToTheLimit) {
  using Status = AtomicFile::ReadStatus;
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", Path("zero"));
  std::filesystem::create_directories(Path("folder"));
  std::ofstream(Path("big"), std::ios::binary) << std::string(1001, 'x');
  std::ofstream(Path("fits"), std::ios::binary) << std::string(1000, 'x');
  std::ofstream(Path("empty"), std::ios::binary);
  std::filesystem::create_symlink(Path("fits"), Path("link"));
  std::filesystem::create_symlink(Path("nowhere"), Path("dangling"));
  struct Case {
    const char* name;
    Status status;
    size_t size;
  } cases[] = {{"fifo", Status::Refused, 0},  {"zero", Status::Refused, 0},    {"folder", Status::Refused, 0},
               {"big", Status::Refused, 0},   {"fits", Status::Read, 1000},    {"empty", Status::Read, 0},
               {"link", Status::Read, 1000},  {"dangling", Status::Missing, 0}, {"missing", Status::Missing, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AtomicFile::Contents got = AtomicFile::Load(Path(c.name), 1000);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.bytes.size(), c.size);
    EXPECT_EQ(got.problem.empty(), c.status != Status::Refused) << got.problem;
  }
  EXPECT_TRUE(AtomicFile::Exists(Path("dangling")));
  EXPECT_FALSE(AtomicFile::Exists(Path("missing")));
  // The folder and the pipe can be moved aside like any damaged save.
  EXPECT_FALSE(AtomicFile::MoveAside(Path("folder"), "a folder").empty());
  EXPECT_FALSE(AtomicFile::MoveAside(Path("fifo"), "a pipe").empty());
}

// Temporaries of interrupted saves go; one that a save in progress holds (locked) stays, and so do
// names that only look alike.
TEST_F(AtomicFileBackupTest, StaleTemporariesGoLiveOnesStay) {
  for (const char* name : {"a.json.tmp-Ab12Cd", "b.tmp-000000", "c.tmp-abc", "d.tmp-abcdefg", "e.tmp-ab_cde"})
    std::ofstream(Path(name)) << "x";
  const std::string live = Path("live.json.tmp-LiVe01");
  int fd = ::open(live.c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir), 2);
  ::close(fd);
  EXPECT_EQ(Files(), (std::vector<std::string>{"c.tmp-abc", "d.tmp-abcdefg", "e.tmp-ab_cde", "live.json.tmp-LiVe01"}));
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir), 1);  // its writer is gone now
}

// Every failed save is reported with its file until a later save of that file succeeds.
TEST_F(AtomicFileBackupTest, FailedSavesAreReportedUntilTheFileIsSaved) {
  eng::SaveFailures::Clear();
  const std::string f = Path("sub/save.json");
  EXPECT_FALSE(AtomicFile::WriteKeepingBackup(f, "1"));
  EXPECT_FALSE(AtomicFile::Write(Path("sub/other.json"), "1"));
  EXPECT_TRUE(eng::SaveFailures::Any());
  EXPECT_EQ(eng::SaveFailures::ReportCount(), 2);
  EXPECT_EQ(eng::SaveFailures::First().rfind(f + ": ", 0), 0u) << eng::SaveFailures::First();
  std::filesystem::create_directories(Path("sub"));
  EXPECT_TRUE(AtomicFile::WriteKeepingBackup(f, "2"));
  EXPECT_EQ(eng::SaveFailures::First().rfind(Path("sub/other.json"), 0), 0u);
  EXPECT_TRUE(AtomicFile::Write(Path("sub/other.json"), "2"));
  EXPECT_FALSE(eng::SaveFailures::Any());
  EXPECT_EQ(eng::SaveFailures::ReportCount(), 2);
  eng::SaveFailures::Clear();
}

}  // namespace
