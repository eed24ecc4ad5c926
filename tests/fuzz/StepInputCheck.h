#pragma once
// The simulator's `--stdin` steps go through StepInput. Any bytes are either commands whose values are
// in their ranges, ending with `end`, or one short line naming the bad input line; nothing escapes the
// reader.
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

#include "game/sim/StepInput.h"
#include "tests/fuzz/FuzzCheck.h"

namespace fuzzcheck {

inline void CheckStepInput(std::string_view input) {
  std::istringstream in{std::string(input)};
  StepInput steps(in);
  using Kind = StepInput::Command::Kind;
  using StepKind = SimOptions::Step::Kind;
  // Every command takes a line of the input, so a run can never read more commands than lines.
  for (std::size_t n = 0; n <= input.size() + 1; ++n) {
    std::string error;
    const auto c = steps.Next(error);
    if (!c) {
      RequireShortLine(error, "a refused step line");
      return;
    }
    Require(error.empty(), "an error beside a command", error);
    if (c->kind == Kind::End) return;
    if (c->kind == Kind::Try) {
      Require(!c->tries.empty() && c->tries.size() <= StepInput::kMaxTries, "try lists out of range");
      for (const auto& list : c->tries) {
        Require(!list.empty() && list.size() <= StepInput::kMaxTryAims, "a try list out of range");
        for (double a : list) Require(std::isfinite(a) && a >= -90 && a <= 90, "a tried aim out of range");
      }
      continue;
    }
    const SimOptions::Step& s = c->step;
    switch (s.kind) {
      case StepKind::Aim: Require(std::isfinite(s.aim) && s.aim >= -90 && s.aim <= 90, "an aim out of range"); break;
      case StepKind::Tap: Require(s.x >= 0 && s.x <= 63 && s.y >= 0 && s.y <= 9999, "a tap out of range"); break;
      case StepKind::Prop: Require(s.prop >= 1 && s.prop <= 5, "a prop out of range"); break;
      case StepKind::Withdraw:
        Require(std::isfinite(s.seconds) && s.seconds >= 0 && s.seconds <= 600, "a withdraw out of range");
        break;
    }
  }
  Fail("more commands than input lines");
}

}  // namespace fuzzcheck
