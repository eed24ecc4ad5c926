#pragma once
#include <functional>

#include "game/meta/guide/BrickGuideInfo.h"
#include "game/ui/dialog/DialogContext.h"

class GuideDialogContext : public DialogContext {
 public:
  BrickGuideInfo brickGuideInfo;
  int level = 0;                     // the level about to start, for the title
  std::function<void()> onStartGame;  // runs once when the dialog closes
};
