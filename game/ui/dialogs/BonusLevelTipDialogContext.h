/*
 * Takes the closing callback from whoever opens the tip to the dialog.
 */
#pragma once
#include <functional>

#include "game/ui/dialog/DialogContext.h"

class BonusLevelTipDialogContext : public DialogContext {
 public:
  std::function<void()> onCheckGuide;
};
