/*
 * Checks how the windowed game's command line becomes options, and which command lines are
 * refused. Parse comes first and gives either the options or nothing plus a one-line error.
 * CheckPaths then runs on the parsed options, looks at the folders on disk and creates the data
 * folder. The tests share a fixture that gives each its own temporary folder, so paths that exist,
 * are missing or are of the wrong kind can be set up freely.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/scene/WindowOptions.h"

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

// Each test gets a new folder holding one plain file named "file", which serves as a path that
// exists but is no folder.
class WindowOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable string. If it fails, the
    // assertion leaves SetUp with dir still empty, and TearDown finds nothing to remove.
    std::string templ = (fs::temp_directory_path() / "brickball-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ;
    std::ofstream(dir + "/file") << "x";
  }
  void TearDown() override {
    // The error code keeps a failed removal from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string dir;
};

TEST_F(WindowOptionsTest, ReadsTheGameAndWindowOptionsInEitherForm) {
  std::string error;
  // Mixes --option=value with --option value on purpose, since both forms must give the same
  // result.
  auto o = WindowOptions::Parse({"--data-dir=" + dir + "/player", "--assets", dir, "--dialog", "PauseDialog", "--size",
                                 "600x1000", "--quit-after-frames=30", "--screenshot", dir + "/shot.png"},
                                error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->dataDir, dir + "/player");
  EXPECT_EQ(o->assets, dir);
  EXPECT_EQ(o->dialog, "PauseDialog");
  EXPECT_EQ(o->app.width, 600);
  EXPECT_EQ(o->app.height, 1000);
  EXPECT_EQ(o->app.quitAfterFrames, 30);
  EXPECT_EQ(o->app.screenshot, dir + "/shot.png");
  // --quit-after-frames=30 gives the run an end of its own; the empty command line further down
  // has none and must come out the other way.
  EXPECT_FALSE(o->app.refuseHiddenWindow) << "a run that ends by itself may draw unseen";
  ASSERT_TRUE(o->CheckPaths(error)) << error;
  EXPECT_TRUE(fs::is_directory(dir + "/player")) << "the data folder is made before the game starts";

  o = WindowOptions::Parse({}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->app.refuseHiddenWindow) << "a run that ends only with its window needs a display";
}

TEST_F(WindowOptionsTest, HelpListsEveryOption) {
  std::string error;
  auto o = WindowOptions::Parse({"--size", "600x1000", "--help"}, error);
  ASSERT_TRUE(o && o->help) << error;
  o = WindowOptions::Parse({"--version"}, error);
  ASSERT_TRUE(o && o->version) << error;
  const std::string usage = WindowOptions::Usage();
  // The two spaces before and one after match an option at the start of its own entry, so a
  // mention of it inside another option's text does not count.
  for (const char* opt : {"--size", "--quit-after-frames", "--screenshot", "--headless", "--data-dir", "--assets",
                          "--dialog", "--level-dir", "--help", "--version"})
    EXPECT_NE(usage.find(std::string("  ") + opt + " "), std::string::npos) << opt;
}

TEST_F(WindowOptionsTest, RefusesBadArgumentsWithALineNamingThem) {
  struct Case {
    Args args;
    // A std::string rather than a const char*, because some entries are built from dir at run
    // time.
    std::string names;
  };
  // A rejected value is expected in quotes, a missing one by the bare name of its option. An
  // option that follows, as in --data-dir --headless, is not taken as the value. 0x258 is 600 in
  // hexadecimal, so a lenient number reader would accept 0x258x960 as 600x960. The last rows give
  // --screenshot a file in a folder that does not exist, then a folder itself.
  const Case cases[] = {
      {{"--frobnicate"}, "'--frobnicate'"},
      {{"level3"}, "'level3'"},
      {{"--data-dir"}, "--data-dir"},
      {{"--data-dir="}, "--data-dir"},
      {{"--data-dir", "--headless"}, "--data-dir"},
      {{"--assets"}, "--assets"},
      {{"--dialog"}, "--dialog"},
      {{"--dialog", "NoSuchDialog"}, "'NoSuchDialog'"},
      {{"--level-dir"}, "--level-dir"},
      {{"--size", "600"}, "'600'"},
      {{"--size", "10x10"}, "'10x10'"},
      {{"--size", "0x258x960"}, "'0x258x960'"},
      {{"--size", " 600x960"}, "' 600x960'"},
      {{"--quit-after-frames", "0x10"}, "'0x10'"},
      {{"--quit-after-frames", "0"}, "'0'"},
      {{"--quit-after-frames", "12x"}, "'12x'"},
      {{"--quit-after-frames"}, "--quit-after-frames"},
      {{"--headless"}, "--headless"},
      {{"--headless=1", "--quit-after-frames", "1"}, "--headless"},
      {{"--screenshot", "x.png"}, "--screenshot"},
      {{"--screenshot", "x.png", "--headless", "--quit-after-frames", "1"}, "--screenshot"},
      {{"--screenshot", "", "--quit-after-frames", "1"}, "--screenshot"},
      {{"--screenshot", dir + "/none/x.png", "--quit-after-frames", "1"}, dir + "/none/x.png"},
      {{"--screenshot", dir, "--quit-after-frames", "1"}, dir},
  };
  for (const Case& c : cases) {
    // A new string for each case, so text left by an earlier refusal cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(WindowOptions::Parse(c.args, error)) << c.names;
    EXPECT_NE(error.find(c.names), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  std::string error;
  WindowOptions::Parse({"--frobnicate"}, error);
  EXPECT_NE(error.find("--help"), std::string::npos) << error;
}

TEST_F(WindowOptionsTest, FoldersThatCannotServeAreRefusedBeforeTheGameStarts) {
  struct Case {
    Args args;
    std::string names;
  };
  // A missing data folder is not listed, since CheckPaths creates it; it fails only where that is
  // impossible, on or below a plain file. The assets and level folders must already exist.
  const Case cases[] = {
      {{"--data-dir", dir + "/file"}, "--data-dir " + dir + "/file"},
      {{"--data-dir", dir + "/file/under"}, "--data-dir " + dir + "/file/under"},
      {{"--assets", dir + "/none"}, "--assets " + dir + "/none"},
      {{"--assets", dir + "/file"}, "--assets " + dir + "/file"},
      {{"--level-dir", dir + "/none"}, "--level-dir " + dir + "/none"},
      {{"--level-dir", dir + "/file"}, "--level-dir " + dir + "/file"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = WindowOptions::Parse(c.args, error);
    // Parse accepts these paths; the refusal has to come from CheckPaths.
    ASSERT_TRUE(o) << error;
    EXPECT_FALSE(o->CheckPaths(error)) << c.names;
    // rfind with position 0 matches only at the very start, so the message must begin with the
    // option and its path.
    EXPECT_EQ(error.rfind(c.names, 0), 0u) << error;
  }
  // The environment's folder is held to the same rule when no --data-dir is given.
  setenv("BRICKBALL_DATA_DIR", (dir + "/file").c_str(), 1);
  std::string error;
  EXPECT_FALSE(WindowOptions::Parse({}, error)->CheckPaths(error));
  // The message names the variable instead of --data-dir, so the user learns where the bad path
  // came from.
  EXPECT_EQ(error.rfind("BRICKBALL_DATA_DIR " + dir + "/file", 0), 0u) << error;
  // The variable still points at the plain file here, so this passes only if the option replaces
  // it.
  EXPECT_TRUE(WindowOptions::Parse({"--data-dir", dir + "/p"}, error)->CheckPaths(error)) << "the option wins";
  // The environment belongs to the whole process, so a leftover value would reach later tests.
  unsetenv("BRICKBALL_DATA_DIR");
}

}  // namespace
