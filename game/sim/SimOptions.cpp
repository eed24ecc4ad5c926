#include "game/sim/SimOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
bool ParseInt(const std::string& s, long long min, long long max, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}
bool ParseReal(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}
}  // namespace

using Mode = SimOptions::Mode;
using Revive = SimOptions::Revive;

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  SimOptions o;
  int modes = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--level") {
      if (!value(v)) return std::nullopt;
      o.levelFile = v;
      o.mode = Mode::Level;
      ++modes;
    } else if (a == "--main") {
      ++modes;
      o.mode = Mode::Main;
      // The level number is optional: without it the saved progress chooses.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        v = args[++i];
        long long n = 0;
        if (!ParseInt(v, 1, 450, n)) {
          error = "--main needs a level number from 1 to 450, not '" + v + "'";
          return std::nullopt;
        }
        o.mainLevel = static_cast<int>(n);
      }
    } else if (a == "--endless") {
      ++modes;
      o.mode = Mode::Endless;
    } else if (a == "--challenge") {
      ++modes;
      o.mode = Mode::Challenge;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      o.dataDir = v;
    } else if (a == "--revive") {
      if (!value(v)) return std::nullopt;
      if (v == "no") o.revive = Revive::No;
      else if (v == "coins") o.revive = Revive::Coins;
      else {
        error = "--revive needs no or coins, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--assets") {
      if (!value(v)) return std::nullopt;
      o.assetsDir = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      long long n = 0;
      if (!ParseInt(v, 0, 9007199254740991LL, n)) {
        error = "--seed needs a non-negative integer, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = static_cast<unsigned long long>(n);
    } else if (a == "--aim") {
      if (!value(v)) return std::nullopt;
      double d = 0;
      // Beyond 90 degrees the press would be below the cannon, which never fires.
      if (!ParseReal(v, d) || d < -90 || d > 90) {
        error = "--aim needs an angle in degrees from -90 to 90, not '" + v + "'";
        return std::nullopt;
      }
      o.aims.push_back(d);
    } else if (a == "--turns") {
      if (!value(v)) return std::nullopt;
      long long n = 0;
      if (!ParseInt(v, 0, 1000000, n)) {
        error = "--turns needs a non-negative integer, not '" + v + "'";
        return std::nullopt;
      }
      o.maxTurns = static_cast<int>(n);
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  if (modes != 1) {
    error = "give exactly one of --level FILE, --main [N], --endless or --challenge";
    return std::nullopt;
  }
  if (o.mode == Mode::Level && !o.dataDir.empty()) {
    // A level file is not one of the numbered levels: it must not write their progress.
    error = "--data-dir plays saved progress and does not go with --level";
    return std::nullopt;
  }
  return o;
}
