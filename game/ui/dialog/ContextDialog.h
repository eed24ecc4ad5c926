#pragma once
#include <type_traits>
#include <utility>

#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialog/DialogContext.h"

// A dialog opened with an argument record of type T; it reads the record from dialogContext in its
// Show() override.
template <class T>
class ContextDialog : public Dialog {
  static_assert(std::is_base_of_v<DialogContext, T>, "dialog contexts derive from DialogContext");

 public:
  using Context = T;
  T dialogContext{};

  void SetContext(T context) { dialogContext = std::move(context); }
  virtual void ShowWithContext(T context) {
    SetContext(std::move(context));
    Show();
  }
};
