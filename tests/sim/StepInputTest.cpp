/*
 * Checks the reader that turns lines of text into simulator commands, one for each call of Next.
 * Next returns a command, or nothing with a one-line error that gives the number of the input
 * line. The end of the stream is no error: it reads as an end command. The reader carries state
 * from line to line, namely the line count and whether a withdraw is already waiting for its aim,
 * so the tests feed whole streams rather than single lines.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/sim/StepInput.h"

namespace {

using Kind = StepInput::Command::Kind;
using StepKind = SimOptions::Step::Kind;

TEST(StepInputTest, ReadsEveryCommand) {
  // The irregular parts are deliberate: a CR before one newline, leading, repeated and trailing
  // blanks, and a number in exponent form.
  std::istringstream in("aim -30\ntap 3 4\r\nprop 5\n  withdraw   1.5 \ntry 10 -20,5.5 2.5e1\nend\n");
  StepInput input(in);
  std::string error;
  auto c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->kind, Kind::Step);
  EXPECT_EQ(c->step.kind, StepKind::Aim);
  EXPECT_EQ(c->step.aim, -30);
  c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->step.kind, StepKind::Tap) << "a line may end in CR LF";
  EXPECT_EQ(c->step.x, 3);
  EXPECT_EQ(c->step.y, 4);
  c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->step.kind, StepKind::Prop);
  EXPECT_EQ(c->step.prop, 5);
  c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->step.kind, StepKind::Withdraw) << "words may be apart by several blanks";
  EXPECT_EQ(c->step.seconds, 1.5);
  c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->kind, Kind::Try);
  // Blanks separate the lists and commas the aims within one, so "10 -20,5.5 2.5e1" gives three
  // lists, the last being 25.
  EXPECT_EQ(c->tries, (std::vector<std::vector<double>>{{10}, {-20, 5.5}, {25}}));
  c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->kind, Kind::End);
  c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->kind, Kind::End) << "the end of the input reads as end";
}

TEST(StepInputTest, ALastLineWithoutNewlineIsRead) {
  std::istringstream in("aim 1\naim 2");
  StepInput input(in);
  std::string error;
  ASSERT_TRUE(input.Next(error));
  auto c = input.Next(error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->step.aim, 2);
  // The unfinished last line is delivered first; only the call after it reports the end.
  EXPECT_EQ(input.Next(error)->kind, Kind::End);
}

// Each refusal is one line naming the input line and what is wrong with it.
TEST(StepInputTest, RefusesBadLinesNamingThem) {
  const std::string longTry = "try " + std::string(StepInput::kMaxLineBytes, '1');
  std::string tooManyLists = "try";
  // The <= makes one list more than allowed.
  for (std::size_t i = 0; i <= StepInput::kMaxTries; ++i) tooManyLists += " 0";
  std::string tooLongList = "try 0";
  // The first 0 is already there, so kMaxTryAims more make one angle too many.
  for (std::size_t i = 0; i < StepInput::kMaxTryAims; ++i) tooLongList += ",0";
  struct Case {
    std::string input;
    const char* says;
  };
  // Line numbers count from 1. The second withdraw is refused although a tap stands between the
  // two, because only an aim uses one up. In the last row the length 6 keeps the NUL byte in the
  // string; without it the text would be the valid command "aim 1".
  const Case cases[] = {
      {"aim 91\n", "input line 1: aim needs an angle in degrees from -90 to 90, not '91'"},
      {"aim 1\naim nan\n", "input line 2: aim needs an angle"},
      {"aim\n", "aim needs an angle"},
      {"aim 1 2\n", "aim needs an angle"},
      {"\n", "input line 1: an empty line is no command"},
      {"   \n", "an empty line"},
      {"fire 10\n", "unknown command 'fire'"},
      {"AIM 10\n", "unknown command 'AIM'"},
      {"tap 1\n", "tap needs a column and a row"},
      {"tap 64 0\n", "not '64 0'"},
      {"tap 1 -1\n", "not '1 -1'"},
      {"prop 0\n", "prop needs a prop id from 1 to 5, not '0'"},
      {"withdraw 601\n", "withdraw needs the seconds after the shot"},
      {"withdraw 1\ntap 1 1\nwithdraw 2\n", "input line 3: withdraw is given twice before one aim"},
      {"try\n", "try needs 1 to 64 lists of aims"},
      {tooManyLists + "\n", "try needs 1 to 64 lists of aims"},
      {tooLongList + "\n", "lists of 1 to 64 angles"},
      {"try 1,,2\n", "not '1,,2'"},
      {"try 1,\n", "not '1,'"},
      {"try ,1\n", "not ',1'"},
      {"try 0x10\n", "not '0x10'"},
      {"end 1\n", "end needs nothing after it"},
      {longTry + "\n", "input line 1 is longer than 4096 bytes"},
      {std::string("aim 1\0", 6) + "\n", "aim needs an angle"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    StepInput input(in);
    std::string error;
    std::optional<StepInput::Command> got;
    // Reads past the good lines before the bad one. If the bad line were accepted, the loop would
    // stop at End with got still set, and the check below would fail.
    while ((got = input.Next(error)) && got->kind != Kind::End) {
    }
    EXPECT_FALSE(got) << c.input;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.input << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(StepInputTest, AWithdrawPerVolleyAndABoundedLineCount) {
  std::istringstream ok("withdraw 1\naim 0\nwithdraw 2\naim 0\n");
  StepInput input(ok);
  std::string error;
  // All four lines must be read: the aim between the two withdraws clears the way for the second.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(input.Next(error)) << error;

  std::string many;
  // One line more than the limit.
  for (std::size_t i = 0; i <= StepInput::kMaxLines; ++i) many += "aim 0\n";
  std::istringstream in(many);
  StepInput longInput(in);
  // Counts the accepted lines, which must be exactly the limit. Next goes on answering End once
  // the input is used up, so the loop ends only because the extra line is refused.
  std::size_t read = 0;
  while (longInput.Next(error)) ++read;
  EXPECT_EQ(read, StepInput::kMaxLines);
  EXPECT_NE(error.find("more than 1000000 lines"), std::string::npos) << error;
}

}  // namespace
