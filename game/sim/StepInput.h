#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/sim/SimOptions.h"

// The steps of a `brickball sim --stdin` run, one command a line:
//   aim DEG | tap X Y | prop ID | withdraw T   a step, as the option of the same name
//   try A[,B...] [A[,B...]]...                 play each list of aims in a copy of the game, which is then dropped
//   end                                        the run is over (as the end of the input)
// Lines and their number are bounded before anything is kept; the first bad line stops the run.
class StepInput {
 public:
  static constexpr std::size_t kMaxLineBytes = 4096;
  static constexpr std::size_t kMaxLines = 1000000;
  static constexpr std::size_t kMaxTries = 64;     // aim lists in one try
  static constexpr std::size_t kMaxTryAims = 64;   // aims in one list

  struct Command {
    enum class Kind { Step, Try, End } kind = Kind::End;
    SimOptions::Step step;
    std::vector<std::vector<double>> tries;
  };

  explicit StepInput(std::istream& in) : in_(in) {}
  // The next command; the end of the input reads as `end`. Nothing, with error set to one line naming
  // the line, when a line is too long, too many, or not a command.
  std::optional<Command> Next(std::string& error);
  // One line's command (without its newline).
  static std::optional<Command> Parse(std::string_view line, std::string& error);

 private:
  std::istream& in_;
  std::size_t lines_ = 0;
  bool withdrawPending_ = false;
};
