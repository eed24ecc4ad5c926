#pragma once
#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/flow/AppEventType.h"

class IEventDispatcher;

// Raised when a listener reads an event value that is missing or of another type.
class AppEventValueError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// String literals travel as std::string so listeners read one type for text.
template <class T>
using EventValueType = std::conditional_t<std::is_convertible_v<std::decay_t<T>, const char*>, std::string,
                                          std::decay_t<T>>;

// One raised event: its kind, an optional value, and the flag that stops the running dispatch.
class AppEvent {
 public:
  explicit AppEvent(AppEventType type) : Type(type) {}

  template <class T>
  static AppEvent Create(AppEventType type, T&& value) {
    AppEvent e(type);
    e.value = EventValueType<T>(std::forward<T>(value));
    return e;
  }

  // The value as T; a missing value or one of another type is an error.
  template <class T>
  T GetValue() const {
    if (const T* p = ValuePtr<T>()) return *p;
    throw AppEventValueError(std::string("event ") + AppEventTypeName(Type) +
                             (value.has_value() ? " carries a value of another type" : " carries no value"));
  }
  // The value as T, or empty when the event carries none (a value of another type is still an error).
  template <class T>
  std::optional<T> FindValue() const {
    if (!value.has_value()) return std::nullopt;
    return GetValue<T>();
  }
  // Pointer to the value when it is a T, else null.
  template <class T>
  const T* ValuePtr() const {
    return std::any_cast<T>(&value);
  }
  bool HasValue() const { return value.has_value(); }

  void StopPropagation() { IsCancelNow = true; }
  // Same kind only: no value, flag or target.
  AppEvent Clone() const { return AppEvent(Type); }

  AppEventType Type;
  bool IsCancelNow = false;
  IEventDispatcher* Target = nullptr;
  std::any value;
};
