#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

// A level that cannot be played: names the level and what is wrong with it. The message is one
// printable line of bounded length whatever the file or its name holds (bytes outside printable
// ASCII become '?'; a long name keeps its end, a long fault its start).
class LevelError : public std::runtime_error {
 public:
  static constexpr std::size_t kMaxLineLength = 240;
  static constexpr std::size_t kMaxSourceLength = 80;

  LevelError(std::string source, std::string fault)
      : std::runtime_error(Line(source, fault)), source_(std::move(source)), fault_(std::move(fault)) {}
  const std::string& source() const { return source_; }
  const std::string& fault() const { return fault_; }

  // "source: fault", made safe to print.
  static std::string Line(const std::string& source, const std::string& fault);

 private:
  std::string source_;
  std::string fault_;
};
