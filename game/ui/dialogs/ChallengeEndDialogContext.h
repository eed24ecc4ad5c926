#pragma once
#include "game/ui/dialog/DialogContext.h"

class ChallengeEndDialogContext : public DialogContext {
 public:
  bool win = false;
  int currentScore = 0;
  int bestScore = 0;
};
