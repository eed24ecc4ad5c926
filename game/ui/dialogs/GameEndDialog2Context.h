#pragma once
#include "game/ui/dialog/DialogContext.h"

class GameEndDialog2Context : public DialogContext {
 public:
  bool Win = false;
  int Star = 0;   // stars earned
  int Score = 0;
  int Coins = 0;  // coins collected during the level
};
