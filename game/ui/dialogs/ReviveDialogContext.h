#pragma once
#include <functional>

#include "game/ui/dialog/DialogContext.h"

class ReviveDialogContext : public DialogContext {
 public:
  int reviveTimes = 0;               // revives used so far in this game
  std::function<void()> Callback;       // the revive
  std::function<void()> CloseCallback;  // the offer was declined
};
