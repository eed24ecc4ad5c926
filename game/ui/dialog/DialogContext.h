#pragma once
#include <string>
#include <utility>

// Base of the argument records dialogs are opened with. Each dialog declares its own record with
// public fields; `From` names where the dialog was opened from (empty when nobody says).
class DialogContext {
 public:
  DialogContext() = default;
  explicit DialogContext(std::string from) : from_(std::move(from)) {}
  virtual ~DialogContext() = default;

  const std::string& From() const { return from_; }

 private:
  std::string from_;
};
