#pragma once
#include <functional>

#include "game/ui/dialog/DialogContext.h"

class BonusLevelDialogContext : public DialogContext {
 public:
  int coinMonsters = 0;  // CoinMonster bricks of the bonus level
  std::function<void()> onCloseCallback;
};
