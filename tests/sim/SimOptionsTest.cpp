/*
 * Checks how the simulator's command line is read into a mode, a seed, a list of steps and
 * folders, and which combinations are refused. Parse returns the options, or nothing with a
 * one-line error naming the offending argument. Exactly one mode has to be chosen unless help or
 * version is asked for. Aims are kept twice, in order among the taps as steps and by themselves as
 * aims, and the tests hold both lists to the same input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sim/SimOptions.h"

namespace {

using Args = std::vector<std::string>;

TEST(SimOptionsTest, ReadsEveryOptionInEitherForm) {
  std::string error;
  // --aim may be repeated; each one adds a volley instead of replacing the last, in either form.
  auto o = SimOptions::Parse({"--main", "12", "--seed=99", "--aim", "-30", "--aim=12.5", "--turns", "3", "--revive",
                              "coins", "--data-dir", "/tmp/p", "--assets=/tmp/a"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, SimOptions::Mode::Main);
  EXPECT_EQ(o->mainLevel, 12);
  EXPECT_EQ(o->seed, 99u);
  EXPECT_EQ(o->aims, (std::vector<double>{-30, 12.5}));
  EXPECT_EQ(o->maxTurns, 3);
  EXPECT_EQ(o->revive, SimOptions::Revive::Coins);
  EXPECT_EQ(o->dataDir, "/tmp/p");
  EXPECT_EQ(o->assetsDir, "/tmp/a");

  // The word after --main is another option, so it is not taken as the level number, and mainLevel
  // stays 0.
  o = SimOptions::Parse({"--main", "--turns", "0"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mainLevel, 0) << "--main without a number: the saved selection";
  // 1e-320 lies below the smallest normal double, about 2.2e-308. strtod may report a range error
  // for such a value, so a reader that refuses on that error alone would fail here.
  o = SimOptions::Parse({"--level", "x.json", "--aim", "1e-320"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->levelFile, "x.json");
  EXPECT_EQ(o->aims, std::vector<double>{1e-320}) << "a tiny angle is an angle";
}

TEST(SimOptionsTest, TapsAndAimsKeepTheirOrder) {
  std::string error;
  // --tap takes two values. In the = form only the column is attached and the row is the next
  // argument, so --tap=0 7 is column 0, row 7.
  auto o = SimOptions::Parse({"--level", "x.json", "--tap", "3", "4", "--aim", "10", "--tap=0", "7", "--aim", "-5"}, error);
  ASSERT_TRUE(o) << error;
  using Kind = SimOptions::Step::Kind;
  ASSERT_EQ(o->steps.size(), 4u);
  EXPECT_EQ(o->steps[0].kind, Kind::Tap);
  EXPECT_EQ(o->steps[0].x, 3);
  EXPECT_EQ(o->steps[0].y, 4);
  EXPECT_EQ(o->steps[1].kind, Kind::Aim);
  EXPECT_EQ(o->steps[1].aim, 10);
  EXPECT_EQ(o->steps[2].kind, Kind::Tap);
  EXPECT_EQ(o->steps[2].x, 0);
  EXPECT_EQ(o->steps[2].y, 7);
  EXPECT_EQ(o->steps[3].aim, -5);
  EXPECT_EQ(o->aims, (std::vector<double>{10, -5}));  // the volleys alone
}

TEST(SimOptionsTest, HelpAndVersionAnswerWithoutAGame) {
  std::string error;
  // Help needs no mode, and once given it also wins over an unknown option after it.
  for (const Args& args : {Args{"--help"}, Args{"--main", "3", "--help"}, Args{"--help", "--frobnicate"}}) {
    auto o = SimOptions::Parse(args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->help);
  }
  auto v = SimOptions::Parse({"--version"}, error);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->version);
  const std::string usage = SimOptions::Usage();
  // Checked as a list so that an option dropped from the usage text fails by name.
  for (const char* opt : {"--level", "--main", "--endless", "--challenge", "--aim", "--seed", "--turns", "--revive",
                          "--data-dir", "--assets", "--help", "--version"})
    EXPECT_NE(usage.find(std::string("  ") + opt + " "), std::string::npos) << opt;
}

// Every refusal is one line that names the argument it refuses.
TEST(SimOptionsTest, RefusesBadArgumentsWithALineNamingThem) {
  struct Case {
    Args args;
    // Text that must appear somewhere in the error.
    const char* names;
  };
  // The rows go from the choice of mode through single values to combinations. --main 0 is refused
  // although 0 is what mainLevel holds when no number is given. Numbers must be plain decimal:
  // hexadecimal, nan and a leading blank all fail. A bad tap is quoted as a pair, as in '64 2',
  // even when only one half is wrong. --stdin excludes aims, taps and --data-dir, and --jobs needs
  // --stdin; 0 and 65 jobs are both out of range.
  const Case cases[] = {
      {{}, "exactly one of"},
      {{"--main", "1", "--frobnicate"}, "'--frobnicate'"},
      {{"--main", "1", "stray"}, "'stray'"},
      {{"--level", ""}, "--level"},
      {{"--level="}, "--level"},
      {{"--level"}, "--level"},
      {{"--main", "0"}, "'0'"},
      {{"--main", "0x1"}, "'0x1'"},
      {{"--main", "1", "--aim", "0x10"}, "'0x10'"},
      {{"--main", "1", "--aim", "abc"}, "'abc'"},
      {{"--main", "1", "--aim", "nan"}, "'nan'"},
      {{"--main", "1", "--aim", "120"}, "'120'"},
      {{"--main", "1", "--aim", " 5"}, "' 5'"},
      {{"--main", "1", "--aim"}, "--aim"},
      {{"--main", "1", "--seed", "-1"}, "'-1'"},
      {{"--main", "1", "--seed", "1.5"}, "'1.5'"},
      {{"--main", "1", "--turns", "1e3"}, "'1e3'"},
      {{"--main", "1", "--revive", "maybe"}, "'maybe'"},
      {{"--main", "1", "--data-dir"}, "--data-dir"},
      {{"--main", "1", "--data-dir", "--turns", "0"}, "--data-dir"},
      {{"--main", "1", "--data-dir="}, "--data-dir"},
      {{"--main", "1", "--assets", ""}, "--assets"},
      {{"--main", "1", "--endless"}, "exactly one of"},
      {{"--endless=yes"}, "--endless"},
      {{"--level", "x.json", "--data-dir", "/tmp/p"}, "--data-dir"},
      {{"--main", "1", "--tap"}, "--tap"},
      {{"--main", "1", "--tap", "3"}, "--tap"},
      {{"--main", "1", "--tap", "3", "--aim", "0"}, "--tap"},
      {{"--main", "1", "--tap", "-1", "2"}, "'-1 2'"},
      {{"--main", "1", "--tap", "64", "2"}, "'64 2'"},
      {{"--main", "1", "--tap", "3", "2.5"}, "'3 2.5'"},
      {{"--main", "1", "--tap", "3", "10000"}, "'3 10000'"},
      {{"--main", "1", "--tap", "0x3", "1"}, "'0x3 1'"},
      {{"--main", "1", "--stdin", "--aim", "0"}, "--stdin"},
      {{"--main", "1", "--tap", "1", "1", "--stdin"}, "--stdin"},
      {{"--main", "1", "--stdin", "--data-dir", "/tmp/p"}, "--data-dir"},
      {{"--main", "1", "--stdin=yes"}, "--stdin"},
      {{"--main", "1", "--jobs", "2"}, "--jobs goes with --stdin"},
      {{"--main", "1", "--stdin", "--jobs", "0"}, "'0'"},
      {{"--main", "1", "--stdin", "--jobs", "65"}, "'65'"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that each case is judged by its own message.
    std::string error;
    EXPECT_FALSE(SimOptions::Parse(c.args, error)) << c.names;
    EXPECT_NE(error.find(c.names), std::string::npos) << error;
    // The error has to stay on one line, even when it quotes an argument.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  std::string error;
  SimOptions::Parse({"--main", "1", "--frobnicate"}, error);
  EXPECT_NE(error.find("--help"), std::string::npos) << "an unknown option points to the list: " << error;
}

}  // namespace
