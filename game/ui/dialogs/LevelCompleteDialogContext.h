/*
 * Carries the earned stars and the follow-up callback to the level-complete banner.
 */
#pragma once
#include <functional>

#include "game/ui/dialog/DialogContext.h"

class LevelCompleteDialogContext : public DialogContext {
 public:
  int stars = 0;  // shown on the banner
  std::function<void()> onShowWinDialog;
};
