#pragma once
#include <iosfwd>

#include "game/sim/SimOptions.h"

// Plays one main-mode game headless through the real game scene and writes one JSON object per line:
// a start line, a line after every turn end, and an end line. Returns the process exit status:
// 0 whatever the result, 2 for a level that could not be loaded (message on err).
int RunSimulator(const SimOptions& options, std::ostream& out, std::ostream& err);
// The same, reading the steps of a --stdin run from `in`.
int RunSimulator(const SimOptions& options, std::istream& in, std::ostream& out, std::ostream& err);
