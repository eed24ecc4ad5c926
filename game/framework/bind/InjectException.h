#pragma once
#include <stdexcept>
#include <string>

// The one error the binder raises: a resolution that nests past its limit (a cycle).
class InjectException : public std::runtime_error {
 public:
  explicit InjectException(const std::string& what) : std::runtime_error(what) {}
};
