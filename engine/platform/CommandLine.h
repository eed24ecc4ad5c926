#pragma once
#include <optional>
#include <string>

namespace eng {

// Removes "--name VALUE" (or "--name=VALUE") from argv and returns VALUE; the last one wins. Other
// arguments keep their order.
std::optional<std::string> TakeOption(int& argc, char** argv, const char* name);

}  // namespace eng
