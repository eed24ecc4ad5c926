/*
 * Checks the gate that paths go through before a file is read, a folder is used or a file is to be
 * written later. Each check returns its result and puts the reason for a refusal into an error
 * string, whose wording the tests match in part. The fixture makes a fresh temporary folder per
 * test, which the tests fill with real files, links, pipes and folders.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/FileAccess.h"

using eng::FileAccess;
namespace fs = std::filesystem;

namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "brickball-files-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer, and templ holds the
    // final path afterwards.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ;
  }
  void TearDown() override {
    std::error_code ec;
    // A folder without write permission could keep its contents from being removed, so access
    // comes back first. Tests that made no such folder just set ec, which is ignored.
    fs::permissions(dir + "/locked", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the path is returned.
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    return dir + "/" + name;
  }
  std::string dir;
};

TEST_F(FileAccessTest, ReadsRegularFilesWholeAndThroughLinks) {
  // Length 11 takes in the zero byte, where a C string would end after "level".
  const std::string bytes("level\0data\n", 11);
  const std::string file = Write("level.json", bytes);
  std::string error;
  EXPECT_EQ(FileAccess::ReadFile(file, error), bytes) << error;
  EXPECT_EQ(FileAccess::ReadFile(Write("empty.json", ""), error), "");
  fs::create_symlink(file, dir + "/link.json");
  EXPECT_EQ(FileAccess::ReadFile(dir + "/link.json", error), bytes);
}

// Each refusal is immediate and names the path: a device or a pipe would otherwise be read for ever or
// wait for a writer.
TEST_F(FileAccessTest, RefusesWhatIsNotARegularFileUnderTheCap) {
  ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
  // One byte over the cap of 100 used below.
  const std::string big = Write("big.json", std::string(101, 'x'));
  struct Case {
    std::string path;
    const char* says;
  };
  const Case cases[] = {
      {"", "empty path"},
      {std::string("a\0b", 3), "NUL"},
      {dir + "/missing.json", "No such file"},
      {dir, "a folder"},
      {dir + "/pipe", "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {"/dev/null", "not a regular file"},
      {big, "larger than 100 bytes"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(FileAccess::ReadFile(c.path, error, 100), std::nullopt) << c.path;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    // The message must start with the path, except where the path is empty or holds a zero byte.
    if (!c.path.empty() && c.path.find('\0') == std::string::npos) {
      EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
    }
  }
  std::string error;
  EXPECT_EQ(FileAccess::ReadFile(big, error, 101), std::string(101, 'x')) << "exactly the cap is allowed";
}

TEST_F(FileAccessTest, FoldersAreCheckedOrPreparedNeverTakenForFiles) {
  const std::string file = Write("file", "x");
  std::string error;
  EXPECT_TRUE(FileAccess::CheckFolder(dir, error));
  EXPECT_FALSE(FileAccess::CheckFolder(dir + "/none", error));
  EXPECT_NE(error.find("no such folder"), std::string::npos);
  EXPECT_FALSE(FileAccess::CheckFolder(file, error));
  EXPECT_NE(error.find("not a folder"), std::string::npos);
  EXPECT_FALSE(FileAccess::CheckFolder("", error));

  EXPECT_TRUE(FileAccess::PrepareFolder(dir + "/new/deeper", error)) << error;
  EXPECT_TRUE(fs::is_directory(dir + "/new/deeper"));
  EXPECT_FALSE(FileAccess::PrepareFolder(file, error));
  EXPECT_FALSE(FileAccess::PrepareFolder(file + "/under", error)) << "a folder cannot be made under a file";
  EXPECT_FALSE(FileAccess::PrepareFolder("", error));
  if (geteuid() != 0) {  // root writes anywhere
    fs::create_directory(dir + "/locked");
    // Read and enter stay allowed, so only the missing write permission can cause the refusal.
    fs::permissions(dir + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(FileAccess::PrepareFolder(dir + "/locked", error));
  }
}

TEST_F(FileAccessTest, AFileToWriteLaterNeedsAFolderAndNoOtherKindInItsPlace) {
  std::string error;
  EXPECT_TRUE(FileAccess::CheckWritableFile(dir + "/shot.png", error)) << error;
  EXPECT_FALSE(fs::exists(dir + "/shot.png")) << "nothing is created by the check";
  EXPECT_TRUE(FileAccess::CheckWritableFile(Write("old.png", "x"), error)) << "an existing file is replaced";
  EXPECT_FALSE(FileAccess::CheckWritableFile(dir + "/none/shot.png", error));
  EXPECT_NE(error.find("folder does not exist"), std::string::npos);
  EXPECT_FALSE(FileAccess::CheckWritableFile(dir, error));
  // Here the parent of the target is a regular file, so there is no folder to write into.
  EXPECT_FALSE(FileAccess::CheckWritableFile(Write("file", "x") + "/shot.png", error));
  EXPECT_FALSE(FileAccess::CheckWritableFile("/dev/null", error));
  EXPECT_FALSE(FileAccess::CheckWritableFile("", error));
}

}  // namespace
