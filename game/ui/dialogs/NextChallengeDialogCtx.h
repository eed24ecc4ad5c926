#pragma once
#include "game/ui/dialog/DialogContext.h"

class NextChallengeDialogCtx : public DialogContext {
 public:
  int level = 1;  // stage of the challenge run
};
