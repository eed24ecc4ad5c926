#pragma once
#include "game/ui/dialog/DialogContext.h"

class LoadingDialogContext : public DialogContext {
 public:
  bool IsFromInts = false;  // a purchase or ad is on its way: say so in words
};
