#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Walks a command line one option at a time, for parsers that refuse what they do not know.
// "--name VALUE" and "--name=VALUE" read alike. A value is never taken from an argument that is itself
// an option ("--..."), so "--data-dir --headless" is a missing value, not a folder named "--headless".
class ArgReader {
 public:
  explicit ArgReader(std::vector<std::string> args) : args_(std::move(args)) {}
  ArgReader(int argc, char** argv, int first = 1);

  // Steps to the next argument; false when none is left.
  bool Next();
  // The argument stepped to, without its "=VALUE".
  const std::string& name() const { return name_; }
  bool hasInlineValue() const { return inline_.has_value(); }
  // The option's value: the inline one, else the next argument unless that is an option. Nothing, and
  // no step, when there is none (an error for most options; "--main [N]" goes on without).
  std::optional<std::string> Value();

  static bool IsOption(const std::string& arg) { return arg.size() >= 2 && arg[0] == '-' && arg[1] == '-'; }

 private:
  std::vector<std::string> args_;
  std::size_t next_ = 0;
  std::string name_;
  std::optional<std::string> inline_;
};

}  // namespace eng
