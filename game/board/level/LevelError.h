#pragma once
#include <stdexcept>
#include <string>

// A level that cannot be played: names the level and what is wrong with it.
class LevelError : public std::runtime_error {
 public:
  LevelError(std::string source, std::string fault)
      : std::runtime_error(source + ": " + fault), source_(std::move(source)), fault_(std::move(fault)) {}
  const std::string& source() const { return source_; }
  const std::string& fault() const { return fault_; }

 private:
  std::string source_;
  std::string fault_;
};
