#pragma once
#include <functional>

#include "game/ui/dialog/DialogContext.h"

// The pause dialog is opened without one; kept so it opens like every other dialog.
class PauseDialogContext : public DialogContext {
 public:
  std::function<void()> Callback;
  std::function<void()> CloseCallback;
};
