/*
 * Turns the text commands of a --stdin run into the steps and tries that RunSimulator plays. Next
 * reads one line from the stream under a length and a count limit, hands it to Parse, puts the
 * line number before an error Parse reports, and then checks the one rule that spans lines: a
 * second withdraw must wait for an aim. Parse looks at a single line and keeps nothing between
 * calls, so the line count and the pending withdraw live in Next's members. An empty result means
 * a refused line, and RunSimulator then stops with status 2.
 */
#include "game/sim/StepInput.h"

#include "engine/platform/DecimalNumber.h"
#include "game/framework/SafeText.h"

using eng::DecimalNumber;
using Step = SimOptions::Step;

namespace {

// The words are views into `line`, so they are good only while its text lives; Parse copies
// numbers out of them into the Command.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    // Blanks at the end of a line leave i == j, and this test keeps them from adding an empty
    // word.
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// A word of the input as a message shows it: quoted, printable, cut short.
std::string Shown(std::string_view w) {
  std::string shown(1, '\'');
  shown += SafeText::Printable(std::string(w), 40);
  shown += '\'';
  return shown;
}

// Shared by `aim` and `try`, so both accept the same angles.
std::optional<double> Aim(std::string_view w) { return DecimalNumber::Real(w, -90, 90); }

}  // namespace

std::optional<StepInput::Command> StepInput::Parse(std::string_view line, std::string& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> w = Words(line);
  Command c;
  // Reads w[0] for its message, so it may be called only after the empty-line check below.
  auto count = [&](std::size_t n, const char* usage) {
    if (w.size() == n) return true;
    error.assign(w[0]);
    error += " needs ";
    error += usage;
    return false;
  };
  if (w.empty()) {
    error = "an empty line is no command";
    return std::nullopt;
  }
  const std::string_view name = w[0];
  // Most commands are steps; `try` and `end` overwrite this in their branches.
  c.kind = Command::Kind::Step;
  if (name == "aim") {
    if (!count(2, "an angle")) return std::nullopt;
    auto d = Aim(w[1]);
    if (!d) {
      error = "aim needs an angle in degrees from -90 to 90, not " + Shown(w[1]);
      return std::nullopt;
    }
    c.step = {Step::Kind::Aim, *d, 0, 0};
  } else if (name == "tap") {
    if (!count(3, "a column and a row")) return std::nullopt;
    auto x = DecimalNumber::Whole(w[1], 0, 63);
    auto y = DecimalNumber::Whole(w[2], 0, 9999);
    if (!x || !y) {
      error = "tap needs a column from 0 to 63 and a row from 0 to 9999, not " +
              Shown(std::string(w[1]) + " " + std::string(w[2]));
      return std::nullopt;
    }
    c.step = {Step::Kind::Tap, 0, static_cast<int>(*x), static_cast<int>(*y)};
  } else if (name == "prop") {
    if (!count(2, "a prop id")) return std::nullopt;
    auto id = DecimalNumber::Whole(w[1], 1, 5);
    if (!id) {
      error = "prop needs a prop id from 1 to 5, not " + Shown(w[1]);
      return std::nullopt;
    }
    c.step.kind = Step::Kind::Prop;
    c.step.prop = static_cast<int>(*id);
  } else if (name == "withdraw") {
    if (!count(2, "the seconds after the shot")) return std::nullopt;
    auto t = DecimalNumber::Real(w[1], 0, 600);
    if (!t) {
      error = "withdraw needs the seconds after the shot, from 0 to 600, not " + Shown(w[1]);
      return std::nullopt;
    }
    c.step.kind = Step::Kind::Withdraw;
    c.step.seconds = *t;
  } else if (name == "try") {
    if (w.size() < 2 || w.size() - 1 > kMaxTries) {
      error = "try needs 1 to " + std::to_string(kMaxTries) + " lists of aims";
      return std::nullopt;
    }
    c.kind = Command::Kind::Try;
    for (std::size_t i = 1; i < w.size(); ++i) {
      std::vector<double> aims;
      std::string_view rest = w[i];
      // Takes one angle per pass: "10,-5" gives "10" and leaves "-5", where no comma is found, so
      // that angle is stored and the loop ends.
      while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view one = rest.substr(0, comma);
        auto d = Aim(one);
        if (!d || aims.size() == kMaxTryAims) {
          error = "try needs lists of 1 to " + std::to_string(kMaxTryAims) +
                  " angles from -90 to 90 joined by commas, not " + Shown(w[i]);
          return std::nullopt;
        }
        aims.push_back(*d);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
      }
      c.tries.push_back(std::move(aims));
    }
  } else if (name == "end") {
    if (!count(1, "nothing after it")) return std::nullopt;
    c.kind = Command::Kind::End;
  } else {
    error = "unknown command " + Shown(name) + " (aim, tap, prop, withdraw, try or end)";
    return std::nullopt;
  }
  return c;
}

std::optional<StepInput::Command> StepInput::Next(std::string& error) {
  std::string line;
  bool any = false;
  for (int ch = in_.get(); ch != std::char_traits<char>::eof(); ch = in_.get()) {
    any = true;
    if (ch == '\n') break;
    // Checked before storing, so an endless line cannot grow the buffer; the newline itself does
    // not count. The line is not yet in lines_, hence the + 1.
    if (line.size() == kMaxLineBytes) {
      error = "input line " + std::to_string(lines_ + 1) + " is longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return std::nullopt;
    }
    line.push_back(static_cast<char>(ch));
  }
  // A last line without a newline still has `any` set and is parsed.
  if (!any) return Command{};  // the input is over
  if (++lines_ > kMaxLines) {
    error = "the input has more than " + std::to_string(kMaxLines) + " lines";
    return std::nullopt;
  }
  auto c = Parse(line, error);
  if (!c) {
    error = "input line " + std::to_string(lines_) + ": " + error;
    return std::nullopt;
  }
  // One undo per volley, as on the command line.
  if (c->kind == Command::Kind::Step) {
    if (c->step.kind == Step::Kind::Withdraw) {
      if (withdrawPending_) {
        error = "input line " + std::to_string(lines_) + ": withdraw is given twice before one aim";
        return std::nullopt;
      }
      withdrawPending_ = true;
    } else if (c->step.kind == Step::Kind::Aim) {
      // Only an aim clears the mark: withdraw, tap, withdraw is refused, and a try between them
      // does not help either.
      withdrawPending_ = false;
    }
  }
  return c;
}
