/*
 * Next splits an argument into a name and an optional inline value, and Value hands out that value
 * or consumes the following argument, both moving the shared position next_.
 */
#include "engine/platform/ArgReader.h"

#include <utility>

namespace eng {

ArgReader::ArgReader(int argc, char** argv, int first) {
  for (int i = first; i < argc; ++i) args_.emplace_back(argv[i]);
}

bool ArgReader::Next() {
  if (next_ >= args_.size()) return false;
  const std::string& arg = args_[next_++];
  inline_.reset();
  // Only options split, at the first '=': "--a=b=c" is "--a" with the value "b=c".
  const std::size_t eq = IsOption(arg) ? arg.find('=') : std::string::npos;
  if (eq == std::string::npos) {
    name_ = arg;
  } else {
    name_ = arg.substr(0, eq);
    inline_ = arg.substr(eq + 1);
  }
  return true;
}

std::optional<std::string> ArgReader::Value() {
  if (inline_) return std::exchange(inline_, std::nullopt);
  if (next_ >= args_.size() || IsOption(args_[next_])) return std::nullopt;
  return args_[next_++];
}

}  // namespace eng
