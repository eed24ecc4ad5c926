#pragma once
#include <functional>

#include "game/ui/dialog/DialogContext.h"

class BonusReviveDialogContext : public DialogContext {
 public:
  int notCollectedCoins = 0;  // CoinMonster bricks still on the board
  std::function<void()> onRevive;
  std::function<void()> onGameEnd;
};
