/*
 * Checks that ForkedBranches::Run plays each numbered branch in its own copy of the process,
 * returns the reports in branch order whatever the number of jobs, and fails as a whole when a
 * copy dies or its report is incomplete.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "game/sim/ForkedBranches.h"

namespace {

TEST(ForkedBranchesTest, EachCopyStartsFromTheSameStateAndReportsInOrder) {
  int counter = 100;
  // One at a time, fewer jobs than the 7 branches, and more jobs than branches.
  for (int jobs : {1, 3, 64}) {
    std::string error;
    // Every copy changes the state; none sees another's change, and this process sees none.
    auto reports = ForkedBranches::Run(
        7, jobs,
        [&](std::size_t i) {
          // Copy 2 must report 102; with shared state it could be 103, after 0, 1 and 2 were
          // added. Copy 5 returns "5:105", 100000 x's and a newline, 100006 bytes in all.
          counter += static_cast<int>(i);
          return std::to_string(i) + ":" + std::to_string(counter) + std::string(100000 * (i % 2), 'x') + "\n";
        },
        error);
    ASSERT_TRUE(reports) << error;
    ASSERT_EQ(reports->size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
      const std::string head = std::to_string(i) + ":" + std::to_string(100 + i);
      EXPECT_EQ((*reports)[i].substr(0, head.size()), head) << "jobs " << jobs;
      EXPECT_EQ((*reports)[i].size(), head.size() + 100000 * (i % 2) + 1) << "a report larger than a pipe holds";
    }
    EXPECT_EQ(counter, 100);
  }
}

TEST(ForkedBranchesTest, ACopyCutShortIsAnError) {
  struct Case {
    std::function<std::string(std::size_t)> play;
    const char* says;
  };
  // A report is complete only if it ends in a newline, so a cut-off text and an empty one are
  // refused alike.
  const Case cases[] = {
      {[](std::size_t i) {
         // Runs in the forked copy, so only that copy dies.
         if (i == 2) ::raise(SIGKILL);
         return std::string("ok\n");
       },
       "signal 9"},
      {[](std::size_t i) { return i == 1 ? std::string("no newline") : std::string("ok\n"); }, "without its report"},
      {[](std::size_t) { return std::string(); }, "without its report"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ForkedBranches::Run(4, 2, c.play, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
