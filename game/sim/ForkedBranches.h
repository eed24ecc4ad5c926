#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Plays several continuations of the running game, each in a fork of this process: a copy of the
// whole game as it stands, so every branch runs the real code from the same state and leaves this
// process's state untouched. At most `jobs` copies run at once; their reports come back in order.
class ForkedBranches {
 public:
  // `play(i)` runs in copy i and returns its report; the copy then ends without running destructors
  // or flushing anything it inherited. Nothing, with error set, when a copy could not be made or ended
  // without a full report (a crash, say).
  static std::optional<std::vector<std::string>> Run(std::size_t count, int jobs,
                                                     const std::function<std::string(std::size_t)>& play,
                                                     std::string& error);
};
