/*
 * Turns the simulator's arguments into a mode, its settings and an ordered list of steps. The loop
 * checks each option by itself and stops at the first bad one with one error line. Rules between
 * options come after the loop, so they hold whatever order the options were given in. The order of
 * --aim, --tap, --prop and --withdraw does matter, as they are added to steps as they are read.
 */
#include "game/sim/SimOptions.h"

#include "engine/platform/ArgReader.h"
#include "engine/platform/DecimalNumber.h"

using Mode = SimOptions::Mode;
using Revive = SimOptions::Revive;
using Step = SimOptions::Step;
using eng::DecimalNumber;

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  SimOptions o;
  // Counts the mode options, not the different modes, so "--endless --endless" is refused as well.
  int modes = 0;
  bool withdrawPending = false;  // a --withdraw waits for its volley
  bool jobsGiven = false;
  eng::ArgReader reader(args);
  while (reader.Next()) {
    const std::string a = reader.name();
    // Only a missing value is caught here. The text itself is left to each option's own check,
    // which can then quote it in its message.
    auto value = [&]() -> std::optional<std::string> {
      auto v = reader.Value();
      if (!v) error = a + " needs a value";
      return v;
    };
    // True when the flag stands alone; a value attached to it is refused and not silently dropped.
    auto flag = [&] {
      if (reader.hasInlineValue()) error = a + " takes no value";
      return !reader.hasInlineValue();
    };
    if (a == "--help" || a == "--version") {
      if (!flag()) return std::nullopt;
      (a == "--help" ? o.help : o.version) = true;
      return o;  // answered at once, whatever else is given
    } else if (a == "--level") {
      // Read without value() so that a missing name and an empty one give the same message.
      auto v = reader.Value();
      if (!v || v->empty()) {
        error = "--level needs a file name";
        return std::nullopt;
      }
      o.levelFile = *v;
      o.mode = Mode::Level;
      ++modes;
    } else if (a == "--main") {
      ++modes;
      o.mode = Mode::Main;
      // The level number is optional: without it the saved progress chooses.
      if (auto v = reader.Value()) {
        // A value that was read must be a valid level: "--main 451" is an error and does not fall
        // back to the saved selection.
        auto n = DecimalNumber::Whole(*v, 1, 450);
        if (!n) {
          error = "--main needs a level number from 1 to 450, not '" + *v + "'";
          return std::nullopt;
        }
        o.mainLevel = static_cast<int>(*n);
      }
    } else if (a == "--endless") {
      if (!flag()) return std::nullopt;
      ++modes;
      o.mode = Mode::Endless;
    } else if (a == "--challenge") {
      if (!flag()) return std::nullopt;
      ++modes;
      o.mode = Mode::Challenge;
    } else if (a == "--data-dir") {
      auto v = reader.Value();
      if (!v || v->empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--revive") {
      auto v = value();
      if (!v) return std::nullopt;
      // The words must match exactly, so "Coins" is refused.
      if (*v == "no") o.revive = Revive::No;
      else if (*v == "coins") o.revive = Revive::Coins;
      else {
        error = "--revive needs no or coins, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--assets") {
      auto v = reader.Value();
      if (!v || v->empty()) {
        error = "--assets needs a folder";
        return std::nullopt;
      }
      o.assetsDir = *v;
    } else if (a == "--seed") {
      auto v = value();
      if (!v) return std::nullopt;
      // The whole range fits a signed 64-bit number and is never negative, so the cast to unsigned
      // below changes no value.
      auto n = DecimalNumber::Whole(*v, 0, 9007199254740991LL);
      if (!n) {
        error = "--seed needs a whole number from 0 to 9007199254740991, not '" + *v + "'";
        return std::nullopt;
      }
      o.seed = static_cast<unsigned long long>(*n);
    } else if (a == "--aim") {
      auto v = value();
      if (!v) return std::nullopt;
      // Beyond 90 degrees the press would be below the cannon, which never fires.
      auto d = DecimalNumber::Real(*v, -90, 90);
      if (!d) {
        error = "--aim needs an angle in degrees from -90 to 90, not '" + *v + "'";
        return std::nullopt;
      }
      // Each angle goes into two lists: aims holds the angles alone, and steps holds them in order
      // among the taps, props and withdraws. Keep both in line when changing this.
      o.aims.push_back(*d);
      o.steps.push_back({Step::Kind::Aim, *d, 0, 0});
      // The volley uses up the waiting undo, so a later --withdraw is for the next volley:
      // "--withdraw 1 --aim 10 --withdraw 2 --aim 20" is accepted.
      withdrawPending = false;
    } else if (a == "--tap") {
      // Two values: the column and the row of the cell (the second is always the next argument).
      auto x = value();
      if (!x) return std::nullopt;
      // For "--tap 3 5" the first value, 3, is the column and this one, 5, is the row.
      auto y = reader.Value();
      if (!y) {
        error = "--tap needs a column and a row";
        return std::nullopt;
      }
      // Both numbers are parsed before either is judged, so one message can quote the pair as it
      // was typed.
      auto cx = DecimalNumber::Whole(*x, 0, 63);
      auto cy = DecimalNumber::Whole(*y, 0, 9999);
      if (!cx || !cy) {
        error = "--tap needs a column from 0 to 63 and a row from 0 to 9999, not '" + *x + " " + *y + "'";
        return std::nullopt;
      }
      // The 0 fills the angle, which a tap does not use; the cell follows as column, then row.
      o.steps.push_back({Step::Kind::Tap, 0, static_cast<int>(*cx), static_cast<int>(*cy)});
    } else if (a == "--withdraw") {
      auto v = value();
      if (!v) return std::nullopt;
      // Fractions are accepted, so an undo can fall between whole seconds; 0 is allowed too.
      auto t = DecimalNumber::Real(*v, 0, 600);
      if (!t) {
        error = "--withdraw needs the seconds after the shot, from 0 to 600, not '" + *v + "'";
        return std::nullopt;
      }
      // One undo per volley: the button is gone once it was used.
      if (withdrawPending) {
        // "--withdraw 1 --withdraw 2 --aim 0" ends here, because no --aim came between the two.
        // Taps and props in between do not clear the wait.
        error = "--withdraw is given twice before one --aim";
        return std::nullopt;
      }
      withdrawPending = true;
      // Filled in by field name, so the seconds cannot land in the place of the angle or the cell;
      // the other fields keep their defaults.
      Step w;
      w.kind = Step::Kind::Withdraw;
      w.seconds = *t;
      o.steps.push_back(w);
    } else if (a == "--prop") {
      auto v = value();
      if (!v) return std::nullopt;
      // The accepted ids must agree with the list of props that Usage prints.
      auto id = DecimalNumber::Whole(*v, 1, 5);
      if (!id) {
        error = "--prop needs a prop id from 1 to 5, not '" + *v + "'";
        return std::nullopt;
      }
      Step step;
      step.kind = Step::Kind::Prop;
      step.prop = static_cast<int>(*id);
      o.steps.push_back(step);
    } else if (a == "--sounds") {
      if (!flag()) return std::nullopt;
      o.sounds = true;
    } else if (a == "--stdin") {
      if (!flag()) return std::nullopt;
      o.stdinSteps = true;
    } else if (a == "--jobs") {
      auto v = value();
      if (!v) return std::nullopt;
      auto n = DecimalNumber::Whole(*v, 1, 64);
      if (!n) {
        error = "--jobs needs a whole number from 1 to 64, not '" + *v + "'";
        return std::nullopt;
      }
      o.jobs = static_cast<int>(*n);
      // Kept apart from the number because jobs has a default: "--jobs 1" without --stdin must be
      // refused too, and the value alone would not show that it was given.
      jobsGiven = true;
    } else if (a == "--turns") {
      auto v = value();
      if (!v) return std::nullopt;
      // Zero is a valid limit and not a mistake.
      auto n = DecimalNumber::Whole(*v, 0, 1000000);
      if (!n) {
        error = "--turns needs a whole number from 0 to 1000000, not '" + *v + "'";
        return std::nullopt;
      }
      o.maxTurns = static_cast<int>(*n);
    } else {
      // A word that looks like an option is called unknown, while a bare word such as "foo" is
      // called unexpected.
      error = std::string(eng::ArgReader::IsOption(a) ? "unknown option '" : "unexpected argument '") + a +
              "' (brickball sim --help lists the options)";
      return std::nullopt;
    }
  }
  // Waits for the end of the arguments, since only then is it known that no mode was given or that
  // there was more than one.
  if (modes != 1) {
    error = "give exactly one of --level FILE, --main [N], --endless or --challenge (see brickball sim --help)";
    return std::nullopt;
  }
  if (o.mode == Mode::Level && !o.dataDir.empty()) {
    // A level file is not one of the numbered levels: it must not write their progress.
    error = "--data-dir plays saved progress and does not go with --level";
    return std::nullopt;
  }
  // Testing steps covers all four options at once, as each of them adds to that list.
  if (o.stdinSteps && !o.steps.empty()) {
    error = "--stdin reads the steps from standard input: give no --aim, --tap, --prop or --withdraw";
    return std::nullopt;
  }
  if (o.stdinSteps && !o.dataDir.empty()) {
    // The copies a try plays would all save into the player's folder.
    error = "--stdin plays a scratch player and does not go with --data-dir";
    return std::nullopt;
  }
  // Without --stdin there are no tries to play in copies, so the number would have no effect; it
  // is refused and not ignored.
  if (jobsGiven && !o.stdinSteps) {
    error = "--jobs goes with --stdin";
    return std::nullopt;
  }
  return o;
}

// The limits are written out by hand here and again in Parse, in both its checks and its messages.
// A change to one, such as the highest level 450 or the 64 jobs, must be made in all of these
// places.
const char* SimOptions::Usage() {
  return "usage: brickball sim (--level FILE | --main [N] | --endless | --challenge) [options]\n"
         "plays one game headless and prints one JSON object per line (start, tap, prop, turn, withdraw, revive, end; sound with --sounds)\n"
         "  --level FILE         play a level file (JSON), as main level 1; no saved progress\n"
         "  --main [N]           play main level N (1 to 450); without N the saved selection\n"
         "  --endless            play the endless mode\n"
         "  --challenge          play the challenge run of five levels\n"
         "  --aim DEG            one volley, in degrees from straight up (-90 to 90, negative left); repeatable\n"
         "  --tap X Y            before the next volley, tap board cell X, Y (column, row from the bottom); repeatable\n"
         "  --withdraw T         press the undo button T seconds (0 to 600) after the next volley is fired\n"
         "  --prop ID            before the next volley, press prop ID's button (1 super aim, 2 iron, 3 add ball,\n"
         "                       4 bomb line, 5 rainbow ball), buying it for 100 coins when none is left; repeatable\n"
         "  --seed S             the random seed, 0 to 9007199254740991 (default 1)\n"
         "  --turns N            stop after N volleys (0 to 1000000)\n"
         "  --sounds             also print a line for each sound clip heard, with its game time\n"
         "  --stdin              read the steps from standard input, one a line: aim DEG, tap X Y, prop ID,\n"
         "                       withdraw T, try A[,B...]... (play aim lists in copies of the game), end\n"
         "  --jobs N             with --stdin, how many copies a try plays at once (1 to 64, default 1)\n"
         "  --revive no|coins    decline revives (default) or pay for them with coins\n"
         "  --data-dir DIR       read and write saved progress in DIR (created when missing)\n"
         "  --assets DIR         read levels and tables from DIR first, then the shipped assets\n"
         "  --help               this text\n"
         "  --version            the game's version\n";
}
