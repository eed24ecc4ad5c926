#pragma once
#include <optional>
#include <string>
#include <vector>

// The simulator's command line:
//   brickball sim (--level FILE | --main N) [--assets DIR] [--seed S] [--aim DEG]... [--turns N]
struct SimOptions {
  std::string levelFile;
  int mainLevel = 0;
  std::string assetsDir;
  unsigned long long seed = 1;
  std::vector<double> aims;
  int maxTurns = -1;

  // Parses the arguments after "sim"; on a bad argument returns nothing and sets error to one line.
  static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string& error);
};
