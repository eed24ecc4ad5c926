/*
 * Compacts argv in place: matched options are skipped, and out marks where the next kept argument
 * goes, starting after the program name.
 */
#include "engine/platform/CommandLine.h"

#include <cstring>

namespace eng {

std::optional<std::string> TakeOption(int& argc, char** argv, const char* name) {
  std::optional<std::string> value;
  const size_t len = std::strlen(name);
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // A name that comes last has no value and stays in argv.
    if (std::strcmp(arg, name) == 0 && i + 1 < argc) {
      value = argv[++i];
      continue;
    }
    if (std::strncmp(arg, name, len) == 0 && arg[len] == '=') {
      value = arg + len + 1;
      continue;
    }
    argv[out++] = argv[i];
  }
  argc = out;
  return value;
}

}  // namespace eng
