/*
 * Checks which data folder is chosen and how single files are written and set aside in it. An
 * explicit choice beats the environment variable, which beats the profile folder of the game. The
 * choice and the environment belong to the whole process, so tests that set the variables clear or
 * restore them; dir, Path and Files come from the fixture's base.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "engine/storage/AtomicFile.h"

namespace {

using eng::DataFolder;

class DataFolderTest : public TempDataFolder {};

TEST_F(DataFolderTest, SetFolderIsCreatedAndKeptWithoutTrailingSeparator) {
  const std::string target = Path("chosen/");
  DataFolder::Set(target);
  EXPECT_EQ(DataFolder::Get(), target.substr(0, target.size() - 1));
  EXPECT_TRUE(std::filesystem::is_directory(DataFolder::Get()));
  EXPECT_EQ(DataFolder::PathOf("x.json"), DataFolder::Get() + "/x.json");
}

TEST_F(DataFolderTest, EnvironmentOverridesTheProfileAndSetOverridesBoth) {
  const std::string fromEnv = Path("env");
  setenv(DataFolder::kEnvVar, fromEnv.c_str(), 1);
  DataFolder::Set("");  // back to the automatic choice
  EXPECT_EQ(DataFolder::Get(), fromEnv);
  DataFolder::Set(Path("cli"));
  EXPECT_EQ(DataFolder::Get(), Path("cli"));
  unsetenv(DataFolder::kEnvVar);
}

TEST_F(DataFolderTest, DefaultIsTheProfileFolderOfTheGame) {
  // Points the profile root at the temporary folder so the real one is never touched.
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied now because setenv may invalidate the pointer that getenv returned.
  std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  unsetenv(DataFolder::kEnvVar);
  DataFolder::Set("");
  std::string got = DataFolder::Get();
  // Put back before the checks, which then work on the saved path.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(got, dir + "/brickball");
  EXPECT_TRUE(std::filesystem::is_directory(got));
}

TEST_F(DataFolderTest, AtomicWriteReplacesAndLeavesNoTemporaries) {
  const std::string f = Path("save.txt");
  ASSERT_TRUE(eng::AtomicFile::Write(f, "first"));
  // The length 7 keeps the zero byte; a text cut at it would read back as "sec".
  ASSERT_TRUE(eng::AtomicFile::Write(f, std::string("sec\0ond", 7)));
  EXPECT_EQ(eng::AtomicFile::Read(f), std::string("sec\0ond", 7));
  EXPECT_EQ(Files(), std::vector<std::string>{"save.txt"});
  // A folder that does not exist: the write fails and reports it.
  EXPECT_FALSE(eng::AtomicFile::Write(Path("no/such/save.txt"), "x"));
  EXPECT_EQ(eng::AtomicFile::Read(Path("missing")), std::nullopt);
}

TEST_F(DataFolderTest, MoveAsideNumbersCopiesAndNeverOverwrites) {
  const std::string f = Path("data");
  for (int i = 1; i <= 3; ++i) {
    // MoveAside took the file away, so each pass writes it anew; pass 2 finds .corrupt-1 in use
    // and gets .corrupt-2.
    eng::AtomicFile::Write(f, std::to_string(i));
    EXPECT_EQ(eng::AtomicFile::MoveAside(f, "test"), f + ".corrupt-" + std::to_string(i));
  }
  EXPECT_EQ(eng::AtomicFile::Read(f + ".corrupt-1"), "1");
  EXPECT_EQ(eng::AtomicFile::Read(f + ".corrupt-3"), "3");
  EXPECT_FALSE(std::filesystem::exists(f));
  EXPECT_EQ(eng::AtomicFile::MoveAside(f), "");  // nothing to move
}

}  // namespace
