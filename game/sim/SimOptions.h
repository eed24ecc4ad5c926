#pragma once
#include <optional>
#include <string>
#include <vector>

// The simulator's command line:
//   brickball sim (--level FILE | --main [N] | --endless | --challenge) [--data-dir DIR]
//                 [--revive no|coins] [--assets DIR] [--seed S] [--aim DEG | --tap X Y | --prop ID | --withdraw T]...
//                 [--turns N] [--sounds] [--stdin [--jobs N]]
//   brickball sim --help | --version
struct SimOptions {
  enum class Mode { Level, Main, Endless, Challenge };
  enum class Revive { No, Coins };

  Mode mode = Mode::Main;
  std::string levelFile;
  int mainLevel = 0;  // 0 with --main: the saved progress's selected level
  // Saved progress read and written as the game does; empty: a fresh player whose progress is dropped.
  std::string dataDir;
  Revive revive = Revive::No;
  std::string assetsDir;
  unsigned long long seed = 1;
  std::vector<double> aims;
  // What the player does, in order: a volley (--aim), a tap on a board cell (--tap) or a press on a
  // prop's button (--prop) before the next volley; a withdraw (--withdraw) presses the undo button
  // `seconds` of game time after the next volley is fired.
  struct Step {
    enum class Kind { Aim, Tap, Withdraw, Prop } kind = Kind::Aim;
    double aim = 0;
    int x = 0, y = 0;
    double seconds = 0;
    int prop = 0;
  };
  std::vector<Step> steps;
  int maxTurns = -1;
  // --sounds: one line for each clip the player would hear, as it plays.
  bool sounds = false;
  // --stdin: the steps come from standard input, one command a line (see StepInput), and `try` plays
  // aims in copies of the game; --jobs: how many copies play at once.
  bool stdinSteps = false;
  int jobs = 1;
  // --help or --version: answered without playing (the other arguments are not checked).
  bool help = false;
  bool version = false;

  // Parses the arguments after "sim"; on a bad argument returns nothing and sets error to one line.
  static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string& error);
  // The text of --help: every option, one line each.
  static const char* Usage();
};
