#include <gtest/gtest.h>

#include <filesystem>

#include "TempDataFolder.h"
#include "engine/storage/AtomicFile.h"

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

}  // namespace
